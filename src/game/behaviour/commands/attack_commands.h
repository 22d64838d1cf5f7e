#pragma once

#include "game/behaviour/interfaces.h"
#include "game/foundation/delegates.h"

namespace game {

class PlayerController;
class ZombieStone;

/// Hurts the hero wherever it is, by more with every map opened, and reports the damage to the analytics.
class AttackPlayer final : public BaseLineCommand {
public:
    AttackPlayer(int damage, EnemyTypeId enemyTypeId) : _damage(damage), _enemyTypeId(enemyTypeId) {}

    bool Execute() override;

private:
    int _damage;
    EnemyTypeId _enemyTypeId;
};

/// Executes a command once if there is a hero and it meets a condition, and finishes either way.
class ExecuteIfPlayer : public ILineCommand {
public:
    void OnEnter() override { Command().OnEnter(); }
    void OnExit() override { Command().OnExit(); }
    bool Execute() override;

private:
    virtual bool IsMetBy(const PlayerController& hero) const = 0;
    /// The wrapped command, which each condition holds itself.
    virtual ILineCommand& Command() const = 0;
};

class ExecuteIfPlayerInRange final : public ExecuteIfPlayer {
public:
    ExecuteIfPlayerInRange(Delegates::GetVector position, LineCommand castCommand, float range)
        : _position(std::move(position)), _castCommand(std::move(castCommand)), _range(range) {}

private:
    bool IsMetBy(const PlayerController& hero) const override;
    ILineCommand& Command() const override { return *_castCommand; }

    Delegates::GetVector _position;
    LineCommand _castCommand;
    float _range;
};

/// If a hero stands in a beam straight ahead. Walls do not stop it.
class ExecuteIfRaycastPlayer final : public ExecuteIfPlayer {
public:
    ExecuteIfRaycastPlayer(Ref<SceneObject> transform, LineCommand command)
        : _transform(transform), _command(std::move(command)) {}

private:
    bool IsMetBy(const PlayerController& hero) const override;
    ILineCommand& Command() const override { return *_command; }

    Ref<SceneObject> _transform;
    LineCommand _command;
};

/// If the hero is less than `angle` degrees off the object's facing.
class ExecuteIfRotatedToPlayer final : public ExecuteIfPlayer {
public:
    ExecuteIfRotatedToPlayer(Ref<SceneObject> transform, LineCommand command, float angle)
        : _transform(transform), _command(std::move(command)), _angle(angle) {}

private:
    bool IsMetBy(const PlayerController& hero) const override;
    ILineCommand& Command() const override { return *_command; }

    Ref<SceneObject> _transform;
    LineCommand _command;
    float _angle;
};

/// Throws an enemy's head to where the hero will be. The callback gets that point at the landing.
class ThrowHead final : public BaseLineCommand {
public:
    ThrowHead(Ref<EnemyHead> head, float time, Action<Vector3> callBack)
        : _head(head), _time(time), _callBack(std::move(callBack)) {}

    bool Execute() override;

private:
    Ref<EnemyHead> _head;
    float _time;
    Action<Vector3> _callBack;
};

/// Throws a stone to where the hero will be in `interpolationTime` seconds. The callback gets that point at the
/// landing.
class ThrowStone final : public BaseLineCommand {
public:
    ThrowStone(Ref<SceneObject> transform, Ref<SceneObject> firePoint, Template<ZombieStone> stone,
               Action<Vector3> callBack, float interpolationTime)
        : _transform(transform),
          _firePoint(firePoint),
          _stone(std::move(stone)),
          _callBack(std::move(callBack)),
          _interpolationTime(interpolationTime) {}

    bool Execute() override;

private:
    Ref<SceneObject> _transform;
    Ref<SceneObject> _firePoint;
    Template<ZombieStone> _stone;
    Action<Vector3> _callBack;
    float _interpolationTime;
};

} // namespace game

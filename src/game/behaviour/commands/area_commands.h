#pragma once

#include "game/behaviour/commands/combinators.h"
#include "game/behaviour/states/urgent_states.h"
#include "game/foundation/delegates.h"

// Commands that reach the living enemies of an area. Each enemy gets a copy of the cast, with the type check.
namespace game {

/// Knocks down the enemies within its radius, but for `spared`, and hurts them a moment later. An enemy that is still
/// waiting for the damage of an earlier blast takes none from this one.
class Explosion final : public BaseLineCommand {
public:
    static constexpr float Flytime = 0.5f;

    /// With `isPushAll` even those fall that are immune to `FallDown`.
    Explosion(Delegates::GetVector position, Delegates::GetFloat radius, Delegates::GetInt damage, float force,
              Ref<IZombie> spared = nullptr, float shake = 0, bool isPushAll = false)
        : _position(std::move(position)),
          _radius(std::move(radius)),
          _damage(std::move(damage)),
          _force(force),
          _enemy(spared),
          _shake(shake),
          _isPushAll(isPushAll) {}

    bool Execute() override;

private:
    Delegates::GetVector _position;
    Delegates::GetFloat _radius;
    Delegates::GetInt _damage;
    float _force;
    Ref<IZombie> _enemy;
    float _shake;
    bool _isPushAll;
};

/// Casts on the enemies around a point, nearest first.
class CastInRange final : public BaseLineCommand {
public:
    static constexpr int MaxCount = 9999;

    CastInRange(Delegates::GetVector position, float range, std::vector<CopyableCast> commands)
        : _position(std::move(position)), _range(range), _commands(std::move(commands)) {}

    /// Limits how many are reached.
    CastInRange SetCount(int count) &&;
    bool Execute() override;

private:
    Delegates::GetVector _position;
    float _range;
    std::vector<CopyableCast> _commands;
    int _count = MaxCount;
};

/// Casts on the other enemies in a beam ahead of an enemy.
class CastInRaycast final : public BaseLineCommand {
public:
    CastInRaycast(Ref<SceneObject> transform, Vector3 indent, CopyableCast command, int maxCount, float maxDistance)
        : _transform(transform),
          _indent(indent),
          _command(std::move(command)),
          _maxCount(maxCount),
          _maxDistance(maxDistance) {}

    bool Execute() override;

private:
    Ref<SceneObject> _transform;
    Vector3 _indent;
    CopyableCast _command;
    int _maxCount;
    float _maxDistance;
};

/// Casts on the enemies around the hero, oldest first.
class CastAroundPlayer final : public BaseLineCommand {
public:
    static constexpr int MaxCount = 99;

    CastAroundPlayer(CopyableCast command, Delegates::GetFloat range, int maxCount = MaxCount)
        : _command(std::move(command)), _range(std::move(range)), _maxCount(maxCount) {}

    bool Execute() override;

private:
    CopyableCast _command;
    Delegates::GetFloat _range;
    int _maxCount;
};

/// Casts on the enemies within `angle` degrees of the hero's facing, and on any that stand close in front of it.
class CastInSectorAroundPlayer final : public BaseLineCommand {
public:
    CastInSectorAroundPlayer(CopyableCast command, Delegates::GetFloat range, float angle)
        : _command(std::move(command)), _range(std::move(range)), _angle(angle) {}

    bool Execute() override;

private:
    CopyableCast _command;
    Delegates::GetFloat _range;
    float _angle;
};

/// A flash that stuns the nearest `count` enemies and hurts them a moment later.
class StunInRange final : public ILineCommand {
public:
    StunInRange(const Delegates::GetVector& position, float range, float duration, Delegates::GetInt damage, int count,
                StunState::StunType stunType, DamageType damageType);

    void OnEnter() override { _cast.OnEnter(); }
    void OnExit() override { _cast.OnExit(); }
    bool Execute() override { return _cast.Execute(); }

private:
    ExecuteAll _cast;
};

/// Bowls over the enemies on the line of a blow that comes from `hitPoint` and sends `struck` flying: the farther one
/// stands, the later and the less far. The line is swept from above `from`.
void PushEnemiesBehind(const IZombie& struck, Vector3 from, Vector3 hitPoint, float range, float flyTime);

} // namespace game

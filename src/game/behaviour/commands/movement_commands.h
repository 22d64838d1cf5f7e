#pragma once

#include "game/behaviour/interfaces.h"

namespace game {

/// Turns an object at a steady rate to where the hero will be in `indent` seconds. With `loop` it goes on following
/// and serves as the side command of a `WaitFirst`.
class RotateToPlayer final : public BaseLineCommand {
public:
    RotateToPlayer(Ref<SceneObject> transform, float speed, bool loop, float indent = 0)
        : _transform(transform), _speed(speed), _loop(loop), _indent(indent) {}

    bool Execute() override;

private:
    Ref<SceneObject> _transform;
    float _speed; ///< Degrees a second.
    bool _loop;
    float _indent;
};

/// Turns an object a share of the way to face the hero, a larger share the longer the frame. It finishes at once, with
/// `isReturnTrue`, so that without it the turn goes on for as long as its runner lasts.
class ForwardPlayer final : public BaseLineCommand {
public:
    ForwardPlayer(Ref<SceneObject> transform, float step, bool isReturnTrue)
        : _transform(transform), _step(step), _isReturnTrue(isReturnTrue) {}

    bool Execute() override;

private:
    Ref<SceneObject> _transform;
    float _step; ///< The share of the turn in a second.
    bool _isReturnTrue;
};

/// Turns an object a share of the way to a rotation, a larger share the longer the frame.
class RotateTo final : public BaseLineCommand {
public:
    RotateTo(Ref<SceneObject> transform, Quaternion target, float speed)
        : _transform(transform), _target(target), _speed(speed) {}

    bool Execute() override;

private:
    Ref<SceneObject> _transform;
    Quaternion _target;
    float _speed; ///< The share of the turn in a second.
};

/// Slides an agent by `vector` each second for `time` seconds, without walking: its own speed is 0 meanwhile. The
/// agent is left as it was found.
class MoveAgent final : public ILineCommand {
public:
    MoveAgent(Ref<NavigationAgent> agent, Vector3 vector, float time) : _agent(agent), _vector(vector), _time(time) {}

    void OnEnter() override;
    void OnExit() override;
    bool Execute() override;

private:
    Ref<NavigationAgent> _agent;
    Vector3 _vector; ///< Metres a second.
    float _time;
    float _endTime = 0;
    bool _wasEnabled = false;
    float _speed = 0;
    bool _isMoving = false;
};

/// Walks straight ahead for a time.
class MoveForward final : public ILineCommand {
public:
    MoveForward(Ref<NavigationAgent> agent, float time) : _agent(agent), _time(time) {}

    void OnEnter() override;
    void OnExit() override;
    bool Execute() override { return Time::Now() > _endTime; }

private:
    Ref<NavigationAgent> _agent;
    float _time;
    float _endTime = 0;
};

/// Leaps to where the hero will be at the landing. Nothing can interrupt the enemy in the air.
class JumpToPlayerPosition final : public ILineCommand {
public:
    JumpToPlayerPosition(Ref<IZombie> zombie, float time) : _zombie(zombie), _time(time) {}

    void OnEnter() override;
    void OnExit() override;
    bool Execute() override { return Time::Now() > _endTime; }

private:
    Ref<IZombie> _zombie;
    float _time;
    float _endTime = 0;
    bool _isInAir = false;
};

/// Sinks a corpse.
class MoveUnderGround final : public ILineCommand {
public:
    static constexpr float MoveTime = 2;

    explicit MoveUnderGround(Ref<IZombie> zombie) : _zombie(zombie) {}

    void OnEnter() override;
    void OnExit() override;
    bool Execute() override;

private:
    Ref<IZombie> _zombie;
    float _endTime = 0;
};

/// A straight charge. It bowls over and hurts the enemies in its way in every frame that it touches them, and ends
/// when its time is up or `damageCommand` has hit the hero. `effectCommand`, which may be empty, runs at the start.
class MoveZombieForward final : public BaseLineCommand {
public:
    MoveZombieForward(Ref<IZombie> zombie, LineCommand effectCommand, float radius, float speed, float time,
                      LineCommand damageCommand, int damageToZombies)
        : _transform(zombie->Transform()),
          _effectCommand(std::move(effectCommand)),
          _radius(radius),
          _speed(speed),
          _time(time),
          _damageCommand(std::move(damageCommand)),
          _damageToZombies(damageToZombies) {}

    void OnEnter() override;
    bool Execute() override;

private:
    void MoveEnemies() const;
    bool CheckDamagePlayer() const;

    Ref<SceneObject> _transform;
    LineCommand _effectCommand;
    float _radius;
    float _speed;
    float _time;
    LineCommand _damageCommand;
    int _damageToZombies;
    float _endTime = 0;
};

} // namespace game

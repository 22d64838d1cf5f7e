#pragma once

#include "game/behaviour/commands/movement_commands.h"
#include "game/behaviour/commands/waits.h"

namespace game {

/// Lets a state think ten times a second, and not in every frame.
class Pace {
public:
    static constexpr float UpdateTime = 0.1f;

    bool IsDue();

private:
    float _lastUpdateTime = 0;
};

/// Stands and turns to the hero. It can always be selected, so it comes first in a list.
class StayState final : public ILineState {
public:
    StayState(Ref<IZombie> zombie, float rotationSpeed)
        : _zombie(zombie), _command(zombie->Transform(), rotationSpeed, false) {}

    bool IsCanSelect() override { return true; }
    void OnEnter() override;
    bool Tick() override { return _command.Execute(); }
    void OnExit() override { _command.OnExit(); }

private:
    Ref<IZombie> _zombie;
    RotateToPlayer _command;
};

/// Chases a hero that is between `minDistance` and `distance` away, and cuts it off when it runs across. From beyond
/// `ambushDistance` the enemy makes for a flank of its own, so that a horde closes in from all sides. One that has
/// fallen behind out of sight is moved to a nearer spawn point.
class GoToPlayerState final : public ILineState {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::max();
    static constexpr float NextPositionTime = 1;

    GoToPlayerState(Ref<IZombie> zombie, float distance, float minDistance, float ambushDistance);

    bool IsCanSelect() override;
    void OnEnter() override;
    bool Tick() override;
    void OnExit() override;

private:
    static constexpr float _waitTeleportDuration = 3; ///< Also how seldom it looks whether the chase is over.

    bool IsInBand(float squaredDistance) const;
    Vector3 ChooseTarget(Vector3 hero, Vector3 predicted) const;
    void CatchUp(Vector3 hero, Vector3 predicted) const;

    Ref<IZombie> _zombie;
    Ref<SceneObject> _transform;
    Ref<NavigationAgent> _agent;
    float _distance;
    float _minDistance;
    float _ambushDistance;
    Vector3 _ambushDirection;
    /// As it was asked for. The agent's own destination is put back on free ground, so it could never drift past a
    /// wall.
    Vector3 _lastTarget;
    Pace _pace;
    float _nextTeleportTime = 0;
};

/// Closes in on a living hero from a side of its own, `distance` metres off, or straight on where no path leads there.
/// It never finishes by itself. One that has fallen behind out of sight is put down at a nearer spawn point.
class GoToPlayerAmbushState final : public ILineState {
public:
    static constexpr float NextPositionTime = 1;

    GoToPlayerAmbushState(Ref<IZombie> zombie, float distance);

    bool IsCanSelect() override;
    void OnEnter() override;
    bool Tick() override;
    void OnExit() override;

private:
    static constexpr float _waitTeleportDuration = 3;

    Ref<IZombie> _zombie;
    Ref<NavigationAgent> _agent;
    float _distance;
    Vector3 _ambushDirection;
    Vector3 _lastTarget; ///< As it was asked for, as in the chase.
    Pace _pace;
    float _nextTeleportTime = 0;
};

/// Wanders while the hero is dead, visiting the points in random order and all of them before any twice.
class PatrolState final : public ILineState {
public:
    PatrolState(Ref<IZombie> zombie, std::vector<Vector3> points) : _zombie(zombie), _points(std::move(points)) {}

    bool IsCanSelect() override;
    void OnEnter() override;
    bool Tick() override;
    void OnExit() override;

private:
    void SetNextPoint();

    Ref<IZombie> _zombie;
    std::vector<Vector3> _points;
    std::vector<Vector3> _currentPoints; ///< Not yet visited in this round.
    Pace _pace;
};

/// Flees from a hero that has come too close, to the spawn point that lies most nearly away from it.
class RunFromPlayerState final : public ILineState {
public:
    RunFromPlayerState(Ref<IZombie> zombie, float avoidDistance) : _zombie(zombie), _avoidDistance(avoidDistance) {}

    bool IsCanSelect() override;
    void OnEnter() override;
    bool Tick() override;
    void OnExit() override;

private:
    void SetNextPoint();

    Ref<IZombie> _zombie;
    float _avoidDistance;
    Pace _pace;
    Vector3 _runPoint;
};

/// A lurching walk towards a hero that is beyond `distance`: straight ahead from the clip's "OnEnded" to its "OnEvent",
/// and a swing towards the hero in between.
class TVHandMoveState final : public ILineState, public Trackable {
public:
    TVHandMoveState(Ref<IZombie> zombie, Ref<AnimationEvents> animationEvents, float distance,
                    Delegates::GetFloat getSpeed)
        : _zombie(zombie), _animationEvents(animationEvents), _distance(distance), _getSpeed(std::move(getSpeed)) {}

    float SpeedByHp() const { return _getSpeed(); }

    bool IsCanSelect() override;
    void OnEnter() override;
    bool Tick() override;
    void OnExit() override;

private:
    static constexpr float _rotationSpeed = 360;

    void OnAnimationEnded();
    void OnAnimationStarted();

    Ref<IZombie> _zombie;
    Ref<AnimationEvents> _animationEvents;
    float _distance;
    Delegates::GetFloat _getSpeed;
    bool _isRun = false;
};

/// Does nothing for a time.
class WaitState final : public ILineState {
public:
    explicit WaitState(float time) : _wait(time) {}

    bool IsCanSelect() override { return true; }
    void OnEnter() override { _wait.OnEnter(); }
    bool Tick() override { return _wait.Execute(); }
    void OnExit() override { _wait.OnExit(); }

private:
    Wait _wait;
};

/// Another state, with commands that run once, in order and each in one call, whenever it is left.
class OnCancelExecuteState final : public ILineState {
public:
    OnCancelExecuteState(LineState state, std::vector<LineCommand> command)
        : _state(std::move(state)), _command(std::move(command)) {}

    bool IsCanSelect() override { return _state->IsCanSelect(); }
    void OnEnter() override { _state->OnEnter(); }
    bool Tick() override { return _state->Tick(); }
    void OnExit() override;

private:
    LineState _state;
    std::vector<LineCommand> _command;
};

/// Keeps a friendly unit `distance` metres behind `target`, or without one behind the hero.
class FriendMoveState final : public ILineState, public Trackable {
public:
    FriendMoveState(Ref<IGameUnit> unit, Ref<SceneObject> target, float distance)
        : _unit(unit), _target(target), _distance(distance) {}

    bool IsCanSelect() override;
    void OnEnter() override;
    bool Tick() override;
    void OnExit() override;

private:
    Vector3 Goal() const { return _target->Position() - _target->Forward() * _distance; }
    bool IsAtGoal() const;
    void EaseSpeedTo(float speed);

    Ref<IGameUnit> _unit;
    Ref<SceneObject> _target;
    float _distance;
    Pace _pace;
};

} // namespace game

#pragma once

#include "game/behaviour/casts/base_cast_command.h"
#include "game/foundation/delegates.h"

namespace game {

/// Slides the enemy over the ground by `direction` in `time` seconds, while its model hops `up` metres high.
class MoveDirection final : public TimedCast {
public:
    MoveDirection(Vector3 direction, float time, float up = 0)
        : TimedCast(time), _direction(direction), _up(up), _speed(time > 0 ? direction / time : Vector::Zero) {}

    void OnEnter() override;
    void OnExit() override;
    bool Execute() override;
    /// The copy does not hop.
    CopyableCast Copy() const override { return MoveDirection(_direction, _time); }

private:
    Vector3 _direction;
    float _up;
    Vector3 _speed;
    bool _agentState = false;
    float _agentSpeed = 0;
};

/// Pushes the enemy away from the hero.
class MoveBackCast final : public TimedCast {
public:
    using GetDistance = Delegates::GetFloat; ///< Metres a second.

    MoveBackCast(GetDistance distance, float time) : TimedCast(time), _distance(std::move(distance)) {}

    void OnEnter() override;
    bool Execute() override;
    CopyableCast Copy() const override { return MoveBackCast(_distance, _time); }

private:
    GetDistance _distance;
    Vector3 _vector;
};

/// Turns the enemy to a point. With `byBack` the rate is the one that would turn its back to the point in time.
class RotateToPoint final : public TimedCast {
public:
    RotateToPoint(Vector3 point, float time, bool byBack) : TimedCast(time), _point(point), _byBack(byBack) {}

    void OnEnter() override;
    bool Execute() override;
    CopyableCast Copy() const override { return RotateToPoint(_point, _time, _byBack); }

private:
    Vector3 _point;
    bool _byBack;
    float _angle = 0;
};

} // namespace game

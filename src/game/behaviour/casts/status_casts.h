#pragma once

#include "engine/animation/animator_id.h"
#include "game/behaviour/casts/base_cast_command.h"
#include "game/behaviour/states/urgent_states.h"

namespace game {

/// Takes a share off the enemy's speed for a time, and then gives back exactly what it took.
class Slow final : public TimedCast {
public:
    Slow(float slowFactor, float time) : TimedCast(time), _slowFactor(slowFactor) {}

    void OnEnter() override;
    void OnExit() override;
    CopyableCast Copy() const override { return Slow(_slowFactor, _time); }

private:
    float _slowFactor;
    float _slow = 0;
};

/// Knocks the enemy down, away from the hero. With `isForAll` even one that is immune to `FallDown`.
class SetFallState final : public BaseCastCommand {
public:
    SetFallState(float distance, float time, bool isForAll) : _distance(distance), _time(time), _isForAll(isForAll) {}

    bool Execute() override;
    CopyableCast Copy() const override { return SetFallState(_distance, _time, _isForAll); }

private:
    float _distance;
    float _time;
    bool _isForAll;
};

class SetHitState final : public BaseCastCommand {
public:
    explicit SetHitState(float time) : _time(time) {}

    bool Execute() override;
    CopyableCast Copy() const override { return SetHitState(_time); }

private:
    float _time;
};

class SetStunState final : public BaseCastCommand {
public:
    SetStunState(float time, StunState::StunType hitType) : _time(time), _hitType(hitType) {}

    bool Execute() override;
    CopyableCast Copy() const override { return SetStunState(_time, _hitType); }

private:
    float _time;
    StunState::StunType _hitType;
};

/// Hands the enemy a state that has been built for it.
class SetUrgentState final : public BaseCastCommand {
public:
    explicit SetUrgentState(LineState state) : _state(std::move(state)) {}

    bool Execute() override;
    CopyableCast Copy() const override { return SetUrgentState(_state); }

private:
    LineState _state;
};

/// Sets a trigger of the enemy's animator.
class SetTriggerCommand final : public BaseCastCommand {
public:
    explicit SetTriggerCommand(AnimatorId hash) : _hash(hash) {}

    bool Execute() override;
    CopyableCast Copy() const override { return SetTriggerCommand(_hash); }

private:
    AnimatorId _hash;
};

/// Throws back an enemy within `distance` of the hero, the farther the closer it stands. One beyond only staggers.
class ShortGunShoot final : public BaseCastCommand {
public:
    static constexpr float FlyTime = 0.5f;

    explicit ShortGunShoot(float distance) : _distance(distance) {}

    bool Execute() override;
    CopyableCast Copy() const override { return ShortGunShoot(_distance); }

private:
    float _distance;
};

} // namespace game

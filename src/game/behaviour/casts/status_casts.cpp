/*
 * Changes how an enemy moves or behaves: its speed multiplier, its urgent state or an animator
 * trigger. The slow lasts as long as its timed cast and is undone on exit. The others hand
 * something to the enemy and finish at once.
 */
#include "game/behaviour/casts/status_casts.h"

#include "engine/animation/animator.h"
#include "game/hero/player_controller.h"

namespace game {

void Slow::OnEnter() {
    TimedCast::OnEnter();
    // The amount is kept, not the factor, so overlapping slows can end in any order. From 1, a
    // factor of 0.4 takes 0.4; a second of 0.5 then takes 0.3, and each returns its own.
    _slow = _slowFactor * Target->SpeedMultiplier();
    Target->SetSpeedMultiplier(Target->SpeedMultiplier() - _slow);
}

void Slow::OnExit() {
    Target->SetSpeedMultiplier(Target->SpeedMultiplier() + std::exchange(_slow, 0.0f));
}

bool SetFallState::Execute() {
    Target->SetUrgentState(MakeFall(_isForAll, Target, PlayerController::Instance()->Position(), _distance, _time));
    return true;
}

bool SetHitState::Execute() {
    Target->SetUrgentState(HitState(Target->Animator(), _time));
    return true;
}

bool SetStunState::Execute() {
    Target->SetUrgentState(StunState(Target, _time, _hitType));
    return true;
}

bool SetUrgentState::Execute() {
    Target->SetUrgentState(_state);
    return true;
}

bool SetTriggerCommand::Execute() {
    Target->Animator()->SetTrigger(_hash);
    return true;
}

bool ShortGunShoot::Execute() {
    constexpr float StaggerTime = 0.5f;
    constexpr float ThrowShare = 0.7f;
    const Vector3 hero = PlayerController::Instance()->Position();
    const float distance = Distance(hero, Target->Transform()->Position());
    if (_distance < distance)
        Target->SetUrgentState(StunState(Target, StaggerTime));
    else
        Target->SetUrgentState(FallDown(Target, hero, (_distance - distance) * ThrowShare, FlyTime));
    return true;
}

} // namespace game

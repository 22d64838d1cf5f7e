/*
 * Interrupts an enemy with a fall, a flinch or a stun. Each state raises an animator flag on
 * entry, lets a command decide in Tick when it is over, and lowers the flag on exit. The fall also
 * casts a movement and holds immunities while it lasts, and the stun borrows an animator value
 * that it must give back.
 */
#include "game/behaviour/states/urgent_states.h"

#include "engine/animation/animator.h"
#include "game/behaviour/casts/movement_casts.h"
#include "game/behaviour/commands/unit_commands.h"
#include "game/behaviour/enemy_parameters.h"
#include "game/level/enemies/caster.h"

namespace game {

FallDown::FallDown(Ref<IZombie> zombie, Vector3 point, float distance, float time, float up)
    : _zombie(zombie), _point(point), _distance(distance), _time(time), _up(up) {
    // Waits out one clip, clears Fall, then waits out the clip that follows. The same clipEnd
    // serves for both waits.
    const LineCommand clipEnd = WaitEndCurrentAnimationFromStart(zombie->Animator());
    _command = ExecuteInLine(clipEnd, SetBoolean(zombie->Animator(), EnemyParameters::Fall, false), clipEnd);
}

void FallDown::OnEnter() {
    constexpr float NearestPoint = 0.3f;
    _zombie->AddImmunities<HitState, StunState>();
    _isDown = true;

    const Vector3 push = _zombie->Transform()->Position() - _point;
    // With `up` 1 and a distance of 4, a point 2 m away gives 1 * 4 / 2 * 0.5 = 1. The floor of
    // 0.3 keeps a point right under the enemy from dividing by zero and caps the hop there at
    // about 6.7.
    const float hop = _up * _distance / std::max(Length(push), NearestPoint) * 0.5f;
    _zombie->Caster().Cast(MoveDirection(Normalized(push) * _distance, _time, hop));
    _command->OnEnter();
    _zombie->Animator()->SetInteger(EnemyParameters::FallFrontBackLeftRight, static_cast<int>(DirectionOf(push)));
    _zombie->Animator()->SetBool(EnemyParameters::Fall, true);
}

void FallDown::OnExit() {
    // An enemy that is pooled while it lies exits this twice: when it is disabled, and when it is enabled again.
    if (std::exchange(_isDown, false))
        _zombie->RemoveImmunities<HitState, StunState>();
    _zombie->Animator()->SetBool(EnemyParameters::Fall, false);
    _command->OnExit();
}

// The larger component decides, and a tie goes to front or back. A push of 1 to the right and -2
// forward gives Back.
FallDown::FallDirection FallDown::DirectionOf(Vector3 push) const {
    const float right = Dot(push, _zombie->Transform()->Right());
    const float forward = Dot(push, _zombie->Transform()->Forward());
    if (std::abs(right) > std::abs(forward))
        return right > 0 ? FallDirection::Right : FallDirection::Left;
    return forward > 0 ? FallDirection::Front : FallDirection::Back;
}

LineState MakeFall(bool isForAll, Ref<IZombie> zombie, Vector3 point, float distance, float time) {
    if (isForAll)
        return FallNoImmunity(zombie, point, distance, time);
    return FallDown(zombie, point, distance, time);
}

void HitState::OnEnter() {
    _animator->SetBool(EnemyParameters::HitHash, true);
    _command.OnEnter();
}

void HitState::OnExit() {
    _animator->SetBool(EnemyParameters::HitHash, false);
}

StunState::StunState(Ref<IZombie> zombi, float time, StunType hitType)
    : _zombi(zombi),
      _animator(zombi->Animator()),
      _command(time),
      _hash(EnemyParameters::StunHash),
      _hitType(hitType),
      _stunAnimationType(hitType == StunType::Electric ? 1 : 0) {}

void StunState::OnEnter() {
    Animator& animator = *_animator;
    // Must be read before the next line overwrites it, because OnExit puts this value back.
    _prevRandom = animator.GetFloat(EnemyParameters::RandomHash);
    animator.SetFloat(EnemyParameters::RandomHash, _stunAnimationType);
    animator.SetBool(_hash, true);
    _command.OnEnter();
    if (_hitType == StunType::Electric && !_effect.Get())
        _effect = CreateCarriedEffect(EffectTypeId::ElectricStunLoop, *_zombi);
}

void StunState::OnExit() {
    Animator& animator = *_animator;
    animator.SetBool(_hash, false);
    animator.SetFloat(EnemyParameters::RandomHash, _prevRandom);
    StopCarriedEffect(std::exchange(_effect, {}));
}

} // namespace game

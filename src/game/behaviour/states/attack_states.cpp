/*
 * Drives three enemy attacks, each gated by the hero's distance and a cooldown. Two of them hand
 * their ticks to a command built beforehand, while the dash steers the navigation agent itself.
 * Each `OnExit` undoes what the attack switched on, because an urgent state can end it at any
 * tick.
 */
#include "game/behaviour/states/attack_states.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "game/behaviour/behaviour.h"
#include "game/behaviour/enemy_parameters.h"
#include "game/foundation/extensions.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/enemy_parts/enemy_head.h"
#include "game/hero/player_controller.h"

namespace game {
namespace {

using namespace TransformExtensions;

constexpr float WindUpTurnSpeed = 360;
constexpr float TurnRoundSpeed = 720;
// Only the value given to the animator; the body charges at the constructor's `speed`.
constexpr float ChargeAnimatorSpeed = 4;
constexpr float ChargeRadius = 1;

bool IsLivingHeroWithin(const IZombie& zombie, float range) {
    const Ref<PlayerController> hero = PlayerController::Instance();
    return hero && InRange(zombie.Transform(), hero->Position(), range) && !hero->IsDead();
}

CallAction<> SetAnimatorSpeed(Ref<Animator> animator, float speed) {
    return CallAction({animator, [animator, speed] { animator->SetFloat(EnemyParameters::SpeedConst, speed); }});
}

} // namespace

bool DistanceCastState::IsCanSelect() {
    // The cooldown is read at every check, so a change counts even while it is running. Left at 12
    // with a cooldown of 3, the attack can be chosen again after 15.
    return IsLivingHeroWithin(*_zombie, _distance) && _lastAttackTime + _getCoolDown() < Time::Now();
}

void DistanceCastState::OnEnter() {
    _zombie->Animator()->SetBool(_hash, true);
    _command->OnEnter();
}

void DistanceCastState::OnExit() {
    _zombie->Animator()->SetBool(_hash, false);
    _lastAttackTime = Time::Now();
    _command->OnExit();
}

bool FastMoveToPlayerCastState::IsCanSelect() {
    // Starts at zero, so the first dash has no cooldown to wait for. After that the cooldown is
    // the one read in `OnExit`, and later changes to it do not move this time.
    return Time::Now() > _nextAttackTime && IsLivingHeroWithin(*_zombie, _distance);
}

void FastMoveToPlayerCastState::OnEnter() {
    _zombie->Agent()->SetEnabled(true);
    _zombie->Agent()->SetSpeed(_speed);
    _zombie->Animator()->SetFloat(EnemyParameters::SpeedConst, _speed);
    SoundManager::PlaySound(SoundType::EnemyBossSpiderRun);
}

bool FastMoveToPlayerCastState::Tick() {
    // Both the new destination and the arrival test wait for the pace, so the dash can end only on
    // a tick when it is due.
    if (!_pace.IsDue())
        return false;
    const Vector3 hero = PlayerController::Instance()->Position();
    _zombie->Agent()->SetDestination(hero);
    return InRange(_zombie->Transform(), hero, _zombie->Agent()->StoppingDistance());
}

void FastMoveToPlayerCastState::OnExit() {
    _zombie->Agent()->SetEnabled(false);
    _nextAttackTime = Time::Now() + _getCoolDown();
}

// Builds the whole attack once, to be replayed at every entry. The position and direction
// providers read the body when they are called, but the choice between the head's effect and an
// empty step is made here and stays. The immunity to `FallDown` spans the charge alone, so a
// knock-down can still interrupt the wind-up and the scream.
RunLineAttackState::RunLineAttackState(Ref<IZombie> zombie, LineCommand effectCommand, LineCommand attackCommand,
                                       float cooldown, float time, float speed, int damageToZombies)
    : _zombie(zombie), _cooldown(cooldown) {
    const Ref<SceneObject> body = zombie->Transform();
    const Ref<Animator> animator = zombie->Animator();
    // clang-format off
    _command = ExecuteInLine(
        SetBoolean(animator, EnemyParameters::CastHash, true),
        CreateEffect(EffectTypeId::RugByRunShower, PositionOf(body, 0.1f), ForwardOf(body), Constant(body)),
        WaitFirst(WaitEndCurrentAnimationFromStart(animator), RotateToPlayer(body, WindUpTurnSpeed, true)),
        SetBoolean(animator, EnemyParameters::CastHash, false),
        PlaySoundCommand(SoundType::EnemyCastRun),
        AddImmunity(zombie, typeid(FallDown)),
        SetAnimatorSpeed(animator, ChargeAnimatorSpeed),
        MoveZombieForward(zombie, effectCommand, ChargeRadius, speed, time, attackCommand, damageToZombies),
        SetAnimatorSpeed(animator, 0),
        RemoveImmunity(zombie, typeid(FallDown)),
        RotateToPlayer(body, TurnRoundSpeed, false),
        SetBoolean(animator, EnemyParameters::ScreamHash, true),
        zombie->Head() ? LineCommand(zombie->Head()->OnAttackEffect()) : EmptyCommand(),
        WaitEndCurrentAnimationFromStart(animator),
        SetBoolean(animator, EnemyParameters::ScreamHash, false));
    // clang-format on
}

bool RunLineAttackState::IsCanSelect() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    return Time::Now() > _nextUseTime && hero && InRange(_zombie->Transform(), hero->Position(), Range);
}

void RunLineAttackState::OnEnter() {
    _zombie->Agent()->SetEnabled(true);
    // The agent is on but has no speed of its own, so it does not walk off during the wind-up.
    _zombie->Agent()->SetSpeed(0);
    // Set at entry, so the attack's own length is part of the cooldown: entered at 20 with a
    // cooldown of 8, it can return after 28, however long the charge took.
    _nextUseTime = Time::Now() + _cooldown;
    _command->OnEnter();
}

void RunLineAttackState::OnExit() {
    _zombie->RemoveImmunities<FallDown>();
    _zombie->Agent()->SetEnabled(false);
    // An interrupted attack never reaches the steps that clear these flags, so they are cleared
    // here as well.
    _zombie->Animator()->SetBool(EnemyParameters::CastHash, false);
    _zombie->Animator()->SetBool(EnemyParameters::ScreamHash, false);
    _command->OnExit();
}

} // namespace game

/*
 * Sets up the kinds that hurt the hero from a distance, and the component that deals damage around
 * a megaphone. A thrown head or stone reports back through a callback, while the laser strikes
 * along a line as one of its own steps. `MegaphoneDamager` works apart from any state machine: a
 * repeating tween drives it from `OnEnable` until the health bar reports death.
 */
#include "game/level/enemies/ranged_kinds.h"

#include "game/behaviour/behaviour.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/zombie_stone.h"

namespace game {

REGISTER_CLASS(HeadThrower);
REGISTER_CLASS(LaserZombie);
REGISTER_CLASS(OneHanded);
REGISTER_CLASS(MegaphoneZombie);
REGISTER_CLASS(MegaphoneDamager);

namespace {

constexpr float RunUpTime = 2;
constexpr float LaserChargeTime = 0.5f;
constexpr float StoneLeadTime = 1;

} // namespace

void HeadThrower::Bind(Fields& fields) {
    EnemyKind::Bind(fields);
    FIELDS(fields, _damageRange, _attackDistance, _throwColldown, _flyTime);
}

void HeadThrower::Initialize() {
    // The throw costs the enemy its life, as `MakeDead` is the last step of the line. Meanwhile
    // the second part runs it forward for 2 seconds and keeps it turned to the hero.
    const LineState throwHead = Attack(
        CastHash, _attackDistance, Constant(_throwColldown),
        WaitFirst(ExecuteInLine(HitFrame(), HeadAttackEffect(),
                                ThrowHead(_head, _flyTime, {this, &HeadThrower::OnHeadLanded}), MakeDead(_healthBar)),
                  ExecuteAll(MoveForward(_agent, RunUpTime), RotateToPlayer(Object(), RotationSpeed, true))));
    // Melee stands above the throw, so a hero within reach is struck first. This is not a
    // `VictimKind`, so it adds `DeathState` itself, at the top.
    StateMachine.AddStates({Chase(), throwHead, MeleeAttackState(), DeathState()});
}

void LaserZombie::Bind(Fields& fields) {
    VictimKind::Bind(fields);
    FIELDS(fields, _rotationSpeed, _castDistance, _damageDelay, _coolDown, _firePoint);
}

void LaserZombie::Initialize() {
    const LineCommand charge =
        ExecuteInLine(HitFrame(), PlaySoundCommand(SoundType::LaserPrepare), HeadAttackEffect(), Wait(LaserChargeTime));
    const LineState laser =
        Attack(AttackHash, _castDistance, Constant(_coolDown),
               ExecuteInLine(Turning(charge, _rotationSpeed), PlaySoundCommand(SoundType::LaserFire),
                             CreateForwardEffect(EffectTypeId::BlueLaser, nullptr, _firePoint, Object()),
                             Wait(_damageDelay), Beam(), AnimationEnd()));
    StateMachine.AddStates({Stay(_rotationSpeed), Chase(_castDistance), laser});
    AddDeathAndVictim();
}

void OneHanded::Bind(Fields& fields) {
    VictimKind::Bind(fields);
    FIELDS(fields, _firePoint, _stone, _stoneDamegeRange, _stoneAttackDistance, _stoneAttackColldown, _rotationSpeed);
}

void OneHanded::Initialize() {
    const LineCommand steps = ExecuteInLine(
        HitFrame(), ThrowStone(Object(), _firePoint, _stone, {this, &OneHanded::OnStoneLanded}, StoneLeadTime),
        AnimationEnd());
    // Here `Turning` wraps all the steps, so it goes on facing the hero after the stone has left,
    // until the clip ends.
    const LineState throwStone =
        Attack(CastHash, _stoneAttackDistance, Constant(_stoneAttackColldown), Turning(steps, _rotationSpeed));
    StateMachine.AddStates({Chase(), throwStone, MeleeAttackState()});
    AddDeathAndVictim();
}

// The distance is measured when the stone comes down, so a hero who has moved away since the throw
// is not hurt.
void OneHanded::OnStoneLanded(Vector3 point) const {
    SoundManager::PlaySound(SoundType::StoneFall);
    HitHeroAt(point, _stoneDamegeRange);
}

void MegaphoneZombie::Bind(Fields& fields) {
    VictimKind::Bind(fields);
    FIELDS(fields, _stopRange);
}

void MegaphoneZombie::Initialize() {
    // It walks up to `_stopRange` and then stands, with no attack among its states.
    StateMachine.AddStates({Stay(), Chase(_stopRange, _stopRange)});
    AddDeathAndVictim();
}

void MegaphoneDamager::Bind(Fields& fields) {
    FIELDS(fields, _damage, _range, _interval, _effectPoint, _effectTypeId, _healthBar);
}

void MegaphoneDamager::OnEnable() {
    // The first blare comes one interval after the spawn. The id lets `Silence` find and kill this
    // endless tween.
    Tweens::Delayed(_interval, {this, &MegaphoneDamager::Blare}).SetId(this).SetLoops(Tween::Endless);
    Listen(_healthBar->EventDeath, &MegaphoneDamager::Silence);
}

void MegaphoneDamager::Blare() {
    const Vector3 point = _effectPoint->Position();
    // The effect is shown at every blare, whether or not the hero is there or in range. The range
    // counts from the effect point, not from this object.
    EffectsManager::Instance()->Create(_effectTypeId, point, std::nullopt, Object());
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (hero && Distance(hero->Position(), point) <= _range)
        hero->SetDamage(_damage);
}

// Ends both things that `OnEnable` set up, so the next life can start them afresh.
void MegaphoneDamager::Silence() {
    StopListening();
    Tweens::Kill(this);
}

} // namespace game

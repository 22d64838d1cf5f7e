/*
 * Runs the life of a planted charge as one routine: wait, arm, pause, go off, return to the pool.
 * The base class owns that order, and the two kinds change only the steps that it calls as virtual
 * methods. The routine starts anew each time the pool enables the object.
 */
#include "game/level/traps/mines.h"

#include "game/behaviour/behaviour.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/enemy_parts/visibility_checker.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr float BlastShake = 1;
constexpr float BurnInterval = 0.5f;
constexpr float FlameScale = 2;

} // namespace

REGISTER_CLASS(Mine);
REGISTER_CLASS(FireBomb);

void ProximityCharge::Bind(Fields& fields) {
    Pooled::Bind(fields);
    FIELDS(fields, _toEnableOnActivation, _activationRange, _damageRange, _delay, _damage, _force, _effectTypeId);
}

bool ProximityCharge::IsTriggered() const {
    return static_cast<bool>(Enemy::NearestLiving(Position(), _activationRange));
}

void ProximityCharge::GoOff() {
    Explosion(Constant(Position()), Constant(_damageRange), Constant(_damage), _force, nullptr, BlastShake, true)
        .Execute();
    EffectsManager::Instance()->Create(_effectTypeId, Position());
    SoundManager::PlaySound(SoundType::MineExplosion);
}

void ProximityCharge::OnEnable() {
    // A pooled charge comes back with this part still shown from its last use.
    _toEnableOnActivation->SetActive(false);
    StartRoutine(LieInWait());
}

Routine ProximityCharge::LieInWait() {
    co_await Seconds(CheckTime);
    OnPlanted();
    // Once this loop ends, the charge is committed: it goes off after `_delay` even if the enemy
    // has left by then.
    while (!IsTriggered())
        co_await Seconds(CheckTime);

    SoundManager::PlaySound(ArmingSound());
    _toEnableOnActivation->SetActive(true);
    co_await Seconds(_delay);
    GoOff();
    ReturnToPool();
}

void Mine::OnPlanted() {
    SoundManager::PlaySound(SoundType::DotPlanting);
}

void FireBomb::Bind(Fields& fields) {
    ProximityCharge::Bind(fields);
    FIELDS(fields, _flameRange, _damagePerSeccond, _duration, _visibilityChecker);
}

bool FireBomb::IsTriggered() const {
    // Visibility is tested first, so a bomb off screen doesn't search for enemies.
    return _visibilityChecker->IsVisible() && ProximityCharge::IsTriggered();
}

void FireBomb::GoOff() {
    // With the default ranges, enemies between 4 m and 5 m away burn without being caught in the
    // blast.
    CastInRange(Constant(Position()), _flameRange, {FireBurnCast(BurnInterval, _damagePerSeccond, _duration)})
        .Execute();
    ProximityCharge::GoOff();
    EffectsManager::Instance()->Create(EffectTypeId::FlameThrow_02_s, Position(), Vector::Up, nullptr, FlameScale);
}

} // namespace game

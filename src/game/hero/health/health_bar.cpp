/*
 * Keeps the health, its maximum and the value before the last change, and tells listeners when
 * they move. A hit lowers the health, shows it and raises `EventDamage` before death is decided,
 * so listeners can still change the outcome. Death then goes to the `IOnDeath` parts first and to
 * `EventDeath` second. Two flags keep a death from being told twice while its listeners run.
 */
#include "game/hero/health/health_bar.h"

#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/damage_shower.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/health/indicators.h"

namespace game {
namespace {

constexpr float DamageTextHeight = 3; ///< Metres.

} // namespace

REGISTER_CLASS(HealthBar);

void HealthBar::Bind(Fields& fields) {
    FIELDS(fields, EventDeath, EventDamage, _isShowHealth, _maxHelth, _healthTemplate, _health, _helthPositionOffset);
}

void HealthBar::SetHealth(int health) {
    // Clearing both flags is what lets a listener of `EventDeath` start a new life: `Die` then
    // finds `_isDying` false and leaves the bar alive.
    _maxHelth = _health = _prevHealth = health;
    _isDead = _isDying = false;
}

void HealthBar::SetMaxHealth(int maxHealth) {
    const int rise = maxHealth - _maxHelth;
    // The maximum has to rise first, since `AddHealth` stops at it. At 50 of 100, a new maximum of
    // 120 gives 70 of 120; a fall makes `rise` negative, which `AddHealth` ignores.
    _maxHelth = maxHealth;
    AddHealth(rise, true);
}

void HealthBar::RestoreHealth(int health) {
    _health = _prevHealth = Clamp(health, 1, _maxHelth);
    ShowHealth();
}

void HealthBar::MakeDamage(int damageCount, DamageType damageType) {
    if (_isDead)
        return;
    _prevHealth = _health;
    _health = std::max(_health - damageCount, 0);
    DamageShower::Instance()->ShowText(damageType, Position() + Vector::Up * DamageTextHeight,
                                       std::to_string(damageCount));
    ShowHealth();
    EventDamage.Raise(damageCount);
    // A listener may have healed the hit back, or have dealt the killing one itself.
    if (IsDead() && !_isDead && !_isDying)
        Die(damageCount, damageType);
}

void HealthBar::AddHealth(int count, bool silent) {
    if (count <= 0 || _isDead || _health >= _maxHelth)
        return;
    _prevHealth = _health;
    _health = std::min(_health + count, _maxHelth);
    // Listeners get the amount asked for, not the amount gained: a heal of 20 at 95 of 100 raises
    // -20. `PrevHp` and `Hp` give the real change.
    EventDamage.Raise(-count);
    if (silent)
        return;
    EffectsManager::Instance()->Create(EffectTypeId::Heal, Position(), std::nullopt, Object());
    DamageShower::Instance()->ShowText(DamageType::Heal, Position() + Vector::Up * _helthPositionOffset,
                                       fmt::format("+{}", count));
    SoundManager::PlaySound(SoundType::Heal);
    ShowHealth();
}

void HealthBar::ShowHealth() {
    if (!_isShowHealth)
        return;
    // The last bar may be back in the pool, or hang over somebody else by now.
    if (!_healthShower || _healthShower->Object().Parent() != &Object())
        _healthShower =
            Pool::Get(_healthTemplate, Position() + Vector::Up * _helthPositionOffset, Vector::Up, Object());
    if (_healthShower)
        _healthShower->SetHealth(_health, _maxHelth, _prevHealth);
}

void HealthBar::OnWake() {
    _prevHealth = _health;
    // Gathered once, so parts added later are not told of the death. Those destroyed since then
    // are skipped in `Die`.
    _callOnDeath = Object().GetComponentsInChildren<IOnDeath>(Search::IncludeInactive);
}

void HealthBar::Die(int damageCount, DamageType damageType) {
    // `_isDead` is still false while listeners run, so this flag alone keeps a further hit from
    // calling `Die` again.
    _isDying = true;
    for (const Ref<IOnDeath>& receiver : _callOnDeath)
        if (receiver)
            receiver->OnDeath(damageType);
    EventDeath.Raise(damageCount);
    // Unless a listener has begun the next life already.
    _isDead = std::exchange(_isDying, false);
}

} // namespace game

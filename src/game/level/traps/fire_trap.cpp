/*
 * Burns in one routine that starts when the trap is enabled and stops when it is disabled. After
 * the hero exists and the delay has passed, each tick hurts the hero first and then the enemies in
 * range. Going out means returning the particle effect to its pool.
 */
#include "game/level/traps/fire_trap.h"

#include "game/foundation/events/level_events.h"
#include "game/foundation/extensions.h"
#include "game/hero/effects/particle_system_pool_object.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"
#include "game/level/enemy_generator.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/plugins_manager.h"

namespace game {
namespace {

// Without a generator no wave counts as over.
bool IsWaveOver() {
    const Ref<EnemyGenerator> generator = EnemyGenerator::Instance();
    return generator && generator->IsGenerationStopped() && generator->EnemiesLive() <= 0;
}

} // namespace

REGISTER_CLASS(FireTrap);

void FireTrap::Bind(Fields& fields) {
    FIELDS(fields, _damage, _range, _time, _delay, _enemyTypeId, _particleSystem, _isRemoveOnAllEnemiesDie,
           _isPercentDamage, _percentDamage);
}

void FireTrap::OnEnable() {
    StartRoutine(Burn());
    if (_isRemoveOnAllEnemiesDie)
        Listen(Bus<EventAllEnemiesDie>(), &FireTrap::GoOut);
}

Routine FireTrap::Burn() {
    co_await While([] { return !PlayerController::Instance(); });
    co_await Seconds(_delay);
    // Listening alone would miss a wave that ended before this trap was enabled.
    if (IsWaveOver())
        GoOut();
    // The hero may vanish during the pause, so the instance is tested again before each tick uses
    // it.
    while (IsRunning() && PlayerController::Instance()) {
        HurtHero(*PlayerController::Instance());
        HurtEnemies();
        co_await Seconds(_time);
    }
}

void FireTrap::HurtHero(PlayerController& hero) const {
    if (Enemy::Enemys().size() < 2 || TransformExtensions::NotInRange(Object(), hero.Position(), _range))
        return;
    const int damage = DamageTo(*hero.HealthController()->HealthBar());
    // Unlike the damage to enemies, this isn't capped by `MaxEnemyDamage`.
    hero.SetDamage(damage);
    Plugins().Analytics().LogDamage(damage, _enemyTypeId);
}

void FireTrap::HurtEnemies() const {
    for (const Ref<Enemy>& enemy : Enemy::LivingWithin(Position(), _range))
        enemy->HealthBar()->MakeDamage(std::min(DamageTo(*enemy->HealthBar()), MaxEnemyDamage));
}

// With `_damage` 1 and a share of 0.05, a victim with 200 full health loses 1 + 10 = 11.
int FireTrap::DamageTo(const HealthBar& victim) const {
    return _damage + (_isPercentDamage ? RoundToInt(static_cast<float>(victim.MaxHp()) * _percentDamage) : 0);
}

void FireTrap::GoOut() {
    if (_particleSystem)
        _particleSystem->ReturnToPool();
}

} // namespace game

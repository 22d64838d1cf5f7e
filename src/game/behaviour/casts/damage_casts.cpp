/*
 * Hurts an enemy, or spreads another cast to the enemies around it. The plain hits and the splash
 * finish in one call, while the burn keeps its own tick clock inside a timed cast. The bomb only
 * queues a line of commands with the player. Hits and burns go through the target's health bar,
 * but the bomb leaves its damage to Explosion.
 */
#include "game/behaviour/casts/damage_casts.h"

#include "engine/physics/collider.h"
#include "game/behaviour/behaviour.h"
#include "game/hero/health/health_bar.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr int MinPercentDamage = 5;
constexpr int MaxPercentDamage = 5000;
constexpr float BombEffectScale = 0.7f;
constexpr float BombForce = 2;

} // namespace

bool SetDamage::Execute() {
    const int amount = _value();
    Target->HealthBar()->MakeDamage(amount, _damageType());
    return true;
}

bool SetPercentDamage::Execute() {
    HealthBar& health = *Target->HealthBar();
    // Rounded up before the clamp: 0.25 of 1000 health is 250, while 0.25 of 10 gives 3 and is
    // raised to 5.
    const int amount = CeilToInt(static_cast<float>(health.MaxHp()) * _percent);
    health.MakeDamage(Clamp(amount, MinPercentDamage, MaxPercentDamage), _damageType);
    return true;
}

void FireBurnCast::OnEnter() {
    TimedCast::OnEnter();
    _effect = CreateCarriedEffect(EffectTypeId::FlameOnZombie_loop, *Target);
}

void FireBurnCast::OnExit() {
    // The exchange empties the member, so a second exit cannot stop the same effect again.
    StopCarriedEffect(std::exchange(_effect, {}));
}

bool FireBurnCast::Execute() {
    if (Time::Now() > _nextDamageTime) {
        // Counted from now and not from the missed deadline, so a long frame costs one hit and no
        // burst follows to catch up.
        _nextDamageTime = Time::Now() + _damageInterval;
        Target->HealthBar()->MakeDamage(_damage, DamageType::Flame);
    }
    return TimedCast::Execute();
}

bool Splash::Execute() {
    for (const Ref<Enemy>& enemy : Enemy::LivingWithin(Target->Transform()->Position(), _range, _maxCount))
        enemy->Caster().Cast(_command->Copy());
    return true;
}

bool ExplosionWithDelay::Execute() {
    const Ref<SceneObject> body = Target->Transform();
    const Delegates::GetVector chest = PositionOf(Target->Collider()->Object());
    // clang-format off
    return AddCommandToPlayer(ExecuteInLine(
        CreateEffect(EffectTypeId::BombActivation, PositionOf(body), nullptr, Constant(body)),
        Wait(_delay),
        CreateEffect(EffectTypeId::GroundExplosion, chest, nullptr, nullptr, BombEffectScale),
        PlaySoundCommand(SoundType::ExplosionBig, 0, Random::Range(0.8f, 1.2f)),
        Explosion(chest, Constant(_range), Constant(_damage), BombForce, nullptr, _shake))).Execute();
    // clang-format on
}

} // namespace game

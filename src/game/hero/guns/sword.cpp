/*
 * Turns one shot of a melee weapon into a timed sequence of turn, dash, strike and recovery.
 * `Shoot` fixes the timing and the end point at once, switches the hero's own movement off and
 * leaves the rest to tween callbacks. The strike casts the shot's commands on the enemies inside
 * the sweep, then draws the blow at the target. Movement is handed back in the last callback, so
 * the sequence has to reach its end.
 */
#include "game/hero/guns/sword.h"

#include "game/hero/control/player_movement.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/guns/launchers.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/looks/gun_point.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/enemy_life.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

// Seconds, at the normal rate of fire.
constexpr float DashTime = 0.2f; ///< The turn before it takes as long.
constexpr float RecoveryTime = 0.3f;

constexpr float SprayScale = 0.5f;

} // namespace

REGISTER_CLASS(Sword);

DamageType Sword::GetDamageType(const IZombie&) const {
    return DrawBladeDamage();
}

void Sword::Shoot(const Shot& shot) const {
    shot.GunPoint->OnFire();
    PlayFireSound();

    const Ref<PlayerController> hero = shot.Hero;
    // Both times shrink as the rate grows: at a pace of 2 the turn and the dash take 0.1 s each
    // and the recovery 0.15 s.
    const float pace = hero->Shooter()->RateBonus() * hero->Shooter()->Rate();
    const float dashTime = DashTime / pace;
    const float recoveryTime = RecoveryTime / pace;
    const Vector3 spot = shot.Target->Position();
    // The dash ends on the side of the enemy where `NextPosition` puts the hero once the whole
    // sequence is over, 0.7 s ahead at a pace of 1.
    const Vector3 side = Normalized(hero->NextPosition(2 * dashTime + recoveryTime) - spot);

    // The target may be gone by the time a callback runs, so the callbacks ask for it again and
    // test the answer.
    const EnemyLife target(shot.Target);
    const auto faceTarget = [hero, target] {
        if (const Ref<Enemy> enemy = target.Get())
            hero->Object().LookAt(WithY(enemy->Position(), hero->Position().y));
    };
    const auto strike = [this, shot, target] {
        MakeDamage(shot);
        if (target.Get())
            ShowBlow(shot);
    };
    // After the final death the movement has to stay off, as `HealthController` and `DeathChecker`
    // leave it.
    const auto release = [hero] {
        if (!hero->IsFinallyDead())
            hero->Movement()->SetEnabled(true);
    };

    hero->Movement()->SetEnabled(false);
    Tweens::Sequence(hero)
        .Append(Tweens::Rotate(hero->Object(), LookRotation(WithY(spot - hero->Position(), 0)), dashTime))
        .Append(hero->Movement()->MoveTo(spot + side * Range, dashTime).OnUpdate({hero, faceTarget}))
        .AppendCallback({hero, strike})
        .AppendInterval(recoveryTime)
        .AppendCallback({hero, release});
}

void Sword::MakeDamage(const Shot& shot) const {
    // The centre lies 1 ahead of the hero and the radius is 2, so the sweep reaches 3 ahead and 1
    // behind.
    const Vector3 middle = shot.Hero->Position() + shot.HeroForward() * (Splash / 2);
    for (const Ref<Enemy>& enemy : Enemy::LivingWithin(middle, Splash))
        CastCommands(*enemy, shot);
    PlayHitSound();
}

/// At the target, even if the sweep has missed it.
void Sword::ShowBlow(const Shot& shot) {
    EffectsManager& effects = *EffectsManager::Instance();
    RandomStream& random = Random::Cosmetic();
    if (shot.GunId == GunId::Bat)
        effects.Create(EffectTypeId::BatHitEffect, shot.AimPoint());
    effects.Create(EffectTypeId::SwordBlood, shot.AimPoint(), shot.HeroForward(), nullptr, SprayScale);
    const Vector3 stain = shot.Target->Position() + Vector::Up * random.Range(0.05f, 0.1f);
    effects.Create(EffectTypeId::BlueGroundBlood, stain, shot.Target->Object().Forward(), nullptr,
                   random.Range(2.0f, 3.0f));
}

} // namespace game

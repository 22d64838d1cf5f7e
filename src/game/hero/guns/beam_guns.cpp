/*
 * Fires three guns that settle whom they hit at once and deal the damage later through HitLater.
 * The laser and the flame thrower sweep for up to 12 and 10 enemies and delay each hit by its
 * distance, while the disintegrator takes the shot's own target with a fixed delay. The delayed
 * functions hold copies of the shot and the hit, since Shoot has returned by the time they run.
 */
#include "game/hero/guns/beam_guns.h"

#include "game/behaviour/commands/unit_commands.h"
#include "game/data/settings/visual_settings.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr float LaserReach = 1.5f; ///< A factor on the range.
constexpr int LaserTargets = 12;

constexpr float FlameReach = 1.2f;
constexpr int FlameTargets = 10;
constexpr float FlameHeight = 1.2f;
constexpr float FlameSpeed = 10; ///< Metres a second.
constexpr float FlameVolume = 0.8f;

constexpr float StrikeDelay = 0.2f;
constexpr float BurstStainScale = 4;

} // namespace

REGISTER_CLASS(Guns::Laser);
REGISTER_CLASS(FlameThrower);
REGISTER_CLASS(Disintegrator);

void Guns::Laser::Shoot(const Shot& shot) const {
    const Vector3 start = shot.FirePoint()->Position();
    const float reach = shot.Range() * LaserReach;
    // The spread is taken at the full reach and only the direction is kept, so the sweep and the
    // visible beam share one line though their lengths differ.
    const Vector3 direction = Normalized(shot.Scattered(reach));
    const std::vector<CastHit> hits = SweepEnemies(start, direction, reach, LaserTargets);

    CreateBullet(direction * BulletVisualRange, BulletSpeed, start);
    PlayFireSound();
    if (hits.empty())
        ShowMiss(shot);
    for (const CastHit& hit : hits)
        HitLater(shot, Enemy::Of(*hit.Collider), BulletFlyTime(hit.Point, start),
                 [=, this](Enemy& enemy) { ShootEnemy(enemy, hit.Point, shot, shot.HeroForward()); });
}

void FlameThrower::Shoot(const Shot& shot) const {
    const SceneObject& nozzle = *shot.FirePoint();
    EffectsManager::Instance()->Create(Visual().GunFire, nozzle.Position(), nozzle.Forward());
    SoundManager::PlaySound(Visual().FireSound, 0, 1, FlameVolume);

    // The sweep starts 1.2 m above the leading hero, but the delay is counted from the nozzle: an
    // enemy hit 5 m from it burns after 5 / 10 = 0.5 s.
    const Vector3 origin = PlayerController::Instance()->Position() + Vector::Up * FlameHeight;
    for (const CastHit& hit : SweepEnemies(origin, shot.AimPoint() - origin, shot.Range() * FlameReach, FlameTargets))
        HitLater(shot, Enemy::Of(*hit.Collider), Distance(nozzle.Position(), hit.Point) / FlameSpeed,
                 [=, this](Enemy& enemy) { CastCommands(enemy, shot); });
}

void Disintegrator::Shoot(const Shot& shot) const {
    const Ref<SceneObject> muzzle = shot.FirePoint();
    // Moves the aim point by as much as the target is expected to move in 0.2 s, and keeps its
    // offset from the target. A target at x = 2 that is expected at x = 2.4 shifts the point by
    // 0.4.
    const Vector3 point = shot.AimPoint() - shot.Target->Position() + shot.Target->NextPosition(StrikeDelay);
    EffectsManager::Instance()->Create(EffectTypeId::DisintegratorExplosion, point);
    PlayFireSound();
    EffectsManager::Instance()->Create(Visual().GunFire, muzzle->Position(), muzzle->Forward(), muzzle);

    HitLater(shot, shot.Target, StrikeDelay, [shot, point](Enemy& enemy) {
        // What something else has killed is counted, and drops, by its own death.
        if (enemy.IsDead())
            return;
        enemy.HealthBar()->MakeDamage(shot.Damage());
        CheckRemove(enemy, point);
    });
}

// Acts only on an enemy that is dead by now, and leaves a victim alone. The events, the pickup and
// the stain all use the enemy, so they come before it goes back to the pool, where it may be taken
// for another.
void Disintegrator::CheckRemove(IZombie& zombie, Vector3 point) {
    if (!zombie.HealthBar()->IsDead() || zombie.IsVictim())
        return;
    ZombieDeathEventsCall(zombie).Execute();
    CreatePickUp(zombie).Execute();
    const Vector3 stain = zombie.Transform()->Position() + Vector::Up * Random::Cosmetic().Range(0.01f, 0.2f);
    EffectsManager::Instance()->Create(EffectTypeId::ZobmieBlow, point);
    EffectsManager::Instance()->Create(EffectTypeId::BlueGroundBlood, stain, Vector::Forward, nullptr, BurstStainScale);
    SoundManager::PlaySound(SoundType::BloodSplash);
    zombie.Pooled()->ReturnToPool();
}

} // namespace game

/*
 * Supplies what the gun families share: reading a shot's numbers, finding walls and enemies,
 * dealing the hit, and showing and sounding the result. Fire checks the target and passes the shot
 * to the family's Shoot, which combines the helpers here. Initialize has to come first, because
 * the projectiles, effects and sounds are taken from `_visual`, which is null until then. Later
 * stages, such as a delayed hit or a bounce, run as callbacks that carry copies of their data and
 * are tied to the hero.
 */
#include "game/hero/guns/shootable.h"

#include "game/behaviour/casts/cast_combinators.h"
#include "game/behaviour/casts/damage_casts.h"
#include "game/behaviour/casts/status_casts.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/damage_shower.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/looks/gun_point.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/bullet.h"
#include "game/hero/projectiles/shell.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr float SweepHalfSize = 0.5f;
constexpr float SurfaceGap = 0.1f;    ///< Metres between a surface and what is shown on it.
constexpr float RicochetSpeed = 0.4f; ///< The share of its speed that a bullet keeps.
constexpr float MissTextHeight = 3;
constexpr float ShellFallTime = 0.5f;
constexpr float MissSoundDelay = 0.2f;

// The variation comes from Random::Cosmetic(), apart from the Random::Range draw that decides the
// spread of a shot.
void PlayVaried(SoundType sound, float delay = 0) {
    SoundManager::PlaySound(sound, delay, Random::Cosmetic().Range(0.9f, 1.1f));
}

// Nothing is cached, so a stage that runs late sees the value of that moment, not the one at the
// trigger.
int GunValue(const Shot& shot, GunParameterId parameter) {
    return Data().InLevelManager().GetGunValue(shot.HeroId, parameter, shot.GunId);
}

} // namespace

int Shot::Damage() const {
    return GunValue(*this, GunParameterId::Damage);
}

float Shot::Range() const {
    return FromHundredths(GunValue(*this, GunParameterId::Range));
}

float Shot::Accuracy() const {
    // With a Miss of 150, a moving hero has 1.5 m of spread; a StayAccuracy of 0.5 would make that
    // 0.75 m for one standing still.
    return (IsStaying ? Data().StaticData().StayAccuracy : 1) * FromHundredths(GunValue(*this, GunParameterId::Miss));
}

Ref<SceneObject> Shot::FirePoint() const {
    return GunPoint->FirePoint();
}

Vector3 Shot::AimPoint() const {
    return Target->Collider()->Position();
}

Vector3 Shot::Scattered(float length) const {
    // The offset is added in full after scaling, so the angle depends on `length`: 1 m aside is
    // about 6 degrees over 10 m, but about 11 over 5 m. Each call draws a new offset, so a caller
    // that needs one path for several tests must keep the result.
    const float spread = Random::Range(-Accuracy(), Accuracy());
    return Normalized(AimPoint() - FirePoint()->Position()) * length + Hero->Object().Right() * spread;
}

Vector3 Shot::HeroForward() const {
    return Hero->Object().Forward();
}

void Shootable::Fire(const Shot& shot) const {
    // AimPoint goes through both the target and its collider without a test, so every Shoot relies
    // on this one.
    if (shot.Target && shot.Target->Collider())
        Shoot(shot);
}

std::vector<CastHit> Shootable::SweepEnemies(Vector3 start, Vector3 direction, float length, int maxCount) {
    return Physics::CastBox(start, Vector::One * SweepHalfSize, direction, length, Visuals().EnemyLayerMask, maxCount);
}

bool Shootable::RicochetsOffWall(const Shot& shot, Vector3 start, Vector3 path, Vector3 aimPoint, float speed) const {
    // The ray is cut at the aim point: with the target 8 m away, a wall at 12 m is ignored even if
    // `path` is 20 m long.
    const auto wall = Physics::CastRay(start, path, Distance(start, aimPoint), Visuals().RicochetLayerMask);
    if (wall)
        CreateWallRicochet(shot, start, *wall, speed);
    return wall.has_value();
}

void Shootable::HitLater(const Shot& shot, Ref<Enemy> enemy, float delay, std::function<void(Enemy&)> hit) {
    // What is kept is the enemy's life rather than the enemy, so the hit cannot land on one that
    // has left in the meantime.
    const auto land = [life = EnemyLife(enemy), hit = std::move(hit)] {
        if (const Ref<Enemy> present = life.Get())
            hit(*present);
    };
    // A negative delay counts as zero.
    Tweens::Delayed(std::max(delay, 0.0f), {shot.Hero, land});
}

void Shootable::CastCommands(IZombie& zombie, const Shot& shot) const {
    // A copy is cast for each hit, which leaves the manager's own command for the next one.
    for (const auto& onHit : Data().InLevelManager().SkillDamageCommands(shot.HeroId))
        zombie.Caster().Cast(onHit->Copy(), true);
    // Amount and type are passed as functions, so they are worked out when the command asks for
    // them. That is how a gun's GetDamageType can draw lots for each hit.
    SetDamage damage([shot] { return shot.Damage(); },
                     [this, struck = Ref(&zombie)] { return GetDamageType(*struck); });
    zombie.Caster().Cast(CastInLine(SetTriggerCommand(Enemy::ShotHash), std::move(damage)), false);
}

void Shootable::ShootEnemy(IZombie& zombie, Vector3 point, const Shot& shot, Vector3 forward) const {
    CastCommands(zombie, shot);
    CreateBlood(point, forward);
    CreateGroundBlood(*zombie.Transform());
}

Ref<Bullet> Shootable::TakeBullet(Vector3 start, Vector3 direction) const {
    return Pool::Get<Bullet>(_visual->Bullet, start, direction);
}

void Shootable::CreateBullet(Vector3 direction, float speed, Vector3 start) const {
    // `direction` gives both the heading and the distance, so callers must scale it to the flight
    // they want.
    TakeBullet(start, direction)->Set(start + direction, speed);
}

void Shootable::CreateRicochet(const Shot& shot, Vector3 firePoint, Vector3 direction, float speed) const {
    // The ground is taken to lie at height 0. From a muzzle at 1.5 m with 5 m drawn, `length` is
    // about 5.22 and the height of `down` about -0.287; multiplied together they give a drop of
    // exactly 1.5 m.
    const float length = std::hypot(firePoint.y, Random::Cosmetic().Range(4.0f, 6.0f));
    const Vector3 down = WithY(Normalized(direction), -firePoint.y / length);
    const Vector3 impact = firePoint + down * length + Vector::Up * SurfaceGap;
    CreateBullet(down * length, speed, firePoint);
    const auto bounce = [=, this] {
        EffectsManager::Instance()->Create(EffectTypeId::GroundRicochet, impact, WithY(down, 0));
        // Turning the height's sign round mirrors the path off level ground: what fell at -0.287
        // now rises at 0.287.
        BounceOff(impact, WithY(down, -down.y), speed);
    };
    Tweens::Delayed(length / speed, {shot.Hero, bounce});
}

void Shootable::CreateWallRicochet(const Shot& shot, Vector3 firePoint, const CastHit& hit, float speed) const {
    const Vector3 path = hit.Point - firePoint;
    // Moving the point 0.1 m along the normal starts the second leg in front of the wall and not
    // in its surface.
    const Vector3 impact = hit.Point + hit.Normal * SurfaceGap;
    CreateBullet(path, speed, firePoint);
    const auto bounce = [=, this] {
        EffectsManager::Instance()->Create(EffectTypeId::Ricochet, impact, hit.Normal);
        BounceOff(impact, Reflect(path, hit.Normal), speed);
    };
    // The bounce waits until the first leg is flown: 8 m at 40 m/s takes 0.2 s, at a launcher's 16
    // m/s 0.5 s.
    Tweens::Delayed(Length(path) / speed, {shot.Hero, bounce});
}

void Shootable::BounceOff(Vector3 point, Vector3 direction, float speed) const {
    PlayMissSound();
    // `direction` may have any length, as it is normalized here. At 40 m/s the bullet leaves at 16
    // m/s.
    CreateBullet(Normalized(direction) * BulletVisualRange, speed * RicochetSpeed, point);
}

void Shootable::CreateGunFire(const SceneObject& firePoint) const {
    EffectsManager::Instance()->Create(_visual->GunFire, firePoint.Position(), firePoint.Forward());
    PlayFireSound();
}

void Shootable::CreateShell(game::GunPoint& gunPoint) const {
    // A gun without a shell skips the sound as well.
    if (!_visual->Shell)
        return;
    EjectShell(_visual->Shell, *gunPoint.ShellPoint(), gunPoint.FirePoint()->Forward());
    PlayShellSound();
}

void Shootable::CreateBulletHitEffect(Vector3 point, Vector3 forward) {
    // The effect faces back along the shot, towards the shooter.
    EffectsManager::Instance()->Create(EffectTypeId::BulletHitEffect, point, -forward);
}

void Shootable::CreateBlood(Vector3 point, Vector3 forward) {
    EffectsManager::Instance()->Create(EffectTypeId::BloodShoot, point, forward);
}

void Shootable::CreateGroundBlood(const SceneObject& enemyTransform) {
    EffectsManager::Instance()->Create(EffectTypeId::BlueGroundBlood,
                                       enemyTransform.Position() + Vector::Up * SurfaceGap, enemyTransform.Forward());
}

void Shootable::ShowMiss(const Shot& shot) {
    // The text stands over the hero, not the enemy. DamageType::Critical only accompanies the text
    // here; no damage is cast.
    DamageShower::Instance()->ShowText(DamageType::Critical, shot.Hero->Position() + Vector::Up * MissTextHeight,
                                       "Miss");
}

void Shootable::PlayFireSound() const {
    PlayVaried(_visual->FireSound);
}

void Shootable::PlayHitSound() const {
    PlayVaried(_visual->HitSound);
}

void Shootable::PlayShellSound() {
    PlayVaried(SoundType::ShellFallDown, ShellFallTime);
}

void Shootable::PlayMissSound() {
    SoundManager::PlaySound(SoundType::Ricochet, MissSoundDelay, Random::Cosmetic().Range(0.7f, 1.2f));
}

} // namespace game

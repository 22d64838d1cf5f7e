/*
 * Drives a turret with nested routines. `Search` picks a target and waits on `Aim`, which turns
 * the gun every frame and starts each `Burst` as a routine of its own. A burst spends ammunition
 * and waits on the virtual `Fire` for every shot, and one that finds none left replaces all
 * routines with `BlowUp`. Damage is dealt when the bullet arrives, not when it is fired. `_target`
 * and `_currentAmmo` are shared by these routines and reset in `OnEnable`, because the object is
 * pooled.
 */
#include "game/level/turrets/turret.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/behaviour/commands/area_commands.h"
#include "game/behaviour/providers.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/damage_shower.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/indicators.h"
#include "game/hero/projectiles/bullet.h"
#include "game/hero/projectiles/shell.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr float LevelDamage = 0.12f; ///< The share that each level adds.
constexpr float FastestLevel = 6;
constexpr float FastestTime = 0.2f; ///< The share of a pause that is left at that level.

constexpr float BulletReturnTime = 1;
constexpr float ShellFallTime = 0.5f;
constexpr float MissTextHeight = 3;

constexpr float SmokeTime = 5;
constexpr float BlastRadius = 4;
constexpr int BlastDamage = 500;
constexpr float BlastShake = 0.2f;

} // namespace

REGISTER_CLASS(Turret);

void Turret::Bind(Fields& fields) {
    Pooled::Bind(fields);
    FIELDS(fields, _progressTool, _yRotator, _xRotator, _firePoint, _shellPoint, _shell, _bullet, _gunFire);
    FIELDS(fields, _rateOfFire, _damage, _range, _rotationSpeed, _bulletSpeed, _miss, _ammo, _isPlayStartSound,
           _ammoPerShoot, _reloadingTime, _level);
}

// The hero's bonus is a percentage and multiplies with the level's share. A `_damage` of 10 with a
// bonus of 20 at level 1 gives 1.2 * 10 * 1.12 = 13.44, rounded to 13.
int Turret::Damage() const {
    const int bonus =
        Data().InLevelManager().GetHeroValue(Data().HeroDataManager().ActiveHero(), PlayerParameterId::BonusDamage);
    return RoundToInt((1 + static_cast<float>(bonus) / 100) * static_cast<float>(_damage) *
                      (1 + LevelDamage * static_cast<float>(_level)));
}

// Shrinks the pause evenly with the level: 1 s becomes 0.6 s at level 3 and 0.2 s at level 6.
float Turret::Shortened(float time) const {
    return Lerp(time, FastestTime * time, static_cast<float>(_level) / FastestLevel);
}

void Turret::OnEnable() {
    _target = EnemyLife(nullptr);
    // Endless ammunition is a count too large to run out in play, so `Burst` needs no special case
    // for it.
    _currentAmmo = _ammo < 0 ? std::numeric_limits<int>::max() : _ammo;
    if (_progressTool)
        _progressTool->SetProgress(1);
    StartRoutine(Search());
}

void Turret::OnDisable() {
    _target = EnemyLife(nullptr);
    StopAllRoutines();
}

Routine Turret::Search() {
    co_await Seconds(UpdateTime);
    if (_isPlayStartSound)
        SoundManager::PlaySound(SoundType::DotPlanting);
    while (true) {
        co_await Seconds(UpdateTime);
        _target = EnemyLife(ClosedEnemy());
        // The next search waits until `Aim` gives the target up. The turret therefore stays with
        // an enemy that is still alive and in range, even when another comes nearer or a wall
        // comes between them.
        co_await Aim();
    }
}

Routine Turret::Aim() {
    // Counting from now makes every new target cost a full burst interval before the first shot at
    // it.
    float lastBurstTime = Time::Now();
    while (true) {
        const Ref<Enemy> target = _target.Get();
        if (!target || target->IsDead() || Distance(target->Position(), Position()) > _range)
            co_return;

        const Vector3 point = target->Collider()->Position();
        RotateByYOnly(point);
        RotateByXOnly(point);

        // Three shots 0.2 s apart with a reload of 1 s make 1.6 s from one start to the next. It
        // is worked out again every frame, so a change of level takes effect at once.
        _burstDuration = ReloadingTime() + RateOfFire() * static_cast<float>(_ammoPerShoot);
        if (IsInDamageZone(*target) && Time::Now() - lastBurstTime > _burstDuration) {
            lastBurstTime = Time::Now();
            // Not awaited, so the gun keeps turning after its target while the burst runs.
            StartRoutine(Burst());
        }
        co_await NextFrame();
    }
}

Routine Turret::Burst() {
    for (int shot = 0; shot < _ammoPerShoot; ++shot) {
        // Tested before the shot, so the last round is still fired in full. A turret with 10
        // rounds begins to blow up when it tries for the eleventh.
        if (_currentAmmo <= 0) {
            // The order matters: `BlowUp` has to start after the others are stopped, or it would
            // be stopped with them.
            StopAllRoutines();
            StartRoutine(BlowUp());
            co_return;
        }
        // The round is spent even if the target has gone and `Fire` does nothing.
        --_currentAmmo;
        co_await Fire(_target.Get());
        co_await Seconds(RateOfFire());
    }
}

// By now searching and aiming have stopped, so the turret stands still while it smokes. Returning
// to the pool comes last, since disabling the object stops its routines.
Routine Turret::BlowUp() {
    SoundManager::PlaySound(SoundType::DotExplosion);
    EffectsManager::Instance()->Create(EffectTypeId::SmokeAfterShoot, _firePoint->Position());
    co_await Seconds(SmokeTime);

    Explosion(Constant(Position()), Constant(BlastRadius), Constant(BlastDamage), 1, nullptr, BlastShake, true)
        .Execute();
    SoundManager::PlaySound(SoundType::ExplosionBig);
    EffectsManager::Instance()->Create(EffectTypeId::GroundExplosion, Position());
    ReturnToPool();
}

Routine Turret::Fire(Ref<Enemy> zombie) {
    if (!zombie || !zombie->Collider())
        co_return;
    const Vector3 muzzle = _firePoint->Position();
    // The sideways offset applies at the end of a ray as long as `_range`, so the error shrinks
    // with distance. With `_range` 10 and `_miss` 1, a shot passes a target 5 m away by up to
    // about 0.5 m.
    const Vector3 shot =
        Normalized(zombie->Collider()->Position() - muzzle) * _range + Object().Right() * Random::Range(-_miss, _miss);
    // The ray may strike another enemy than the one aimed at. Whoever is struck takes the damage.
    const std::optional<CastHit> hit = Physics::CastRay(muzzle, shot, Length(shot), Visuals().EnemyLayerMask);

    CreateGunFire();
    CreateShell();
    SoundManager::PlaySound(SoundType::FireDot);
    UpdateProgressTool();
    if (!hit) {
        ShowMiss(Normalized(shot));
        co_return;
    }

    SoundManager::PlaySound(SoundType::HitEnemy);
    // The callback keeps an `EnemyLife` and asks it again on arrival, because the enemy may be
    // gone before the bullet gets there.
    CreateBullet(hit->Point, {this, [this, struck = EnemyLife(Enemy::Of(*hit->Collider)), point = hit->Point] {
                                  if (const Ref<Enemy> enemy = struck.Get())
                                      ShootEnemy(*enemy, point);
                              }});
}

Ref<Enemy> Turret::ClosedEnemy() const {
    Ref<Enemy> nearest;
    float least = std::numeric_limits<float>::max();
    for (const Ref<Enemy>& enemy : Enemy::Enemys()) {
        const float distance = SquaredDistance(enemy->Position(), Position());
        // Squared distances spare a root for each enemy, and the wall test comes last so that a
        // ray is cast only for an enemy that would become the nearest.
        if (distance <= _range * _range && distance < least && !enemy->IsDead() && !IsWall(*enemy)) {
            nearest = enemy;
            least = distance;
        }
    }
    return nearest;
}

bool Turret::IsWall(const Enemy& target) const {
    // The ray climbs from 1 m to 3 m, so a turret sees over low cover.
    const Vector3 ray = target.Position() - Position() + Vector::Up * 2.0f;
    return Physics::CastRay(Position() + Vector::Up, ray, Length(ray), Visuals().WallsLayerMask).has_value();
}

// Both directions are flattened, so only the turn around the vertical axis counts. A target far
// above or below the muzzle doesn't hold the fire back.
bool Turret::IsInDamageZone(const Enemy& target) const {
    return Angle(WithY(_firePoint->Forward(), 0), WithY(target.Position() - _firePoint->Position(), 0)) <= AttackAngle;
}

void Turret::RotateByYOnly(Vector3 point) {
    const Vector3 direction = point - _yRotator->Position();
    const Quaternion wanted = Euler(0, EulerAngles(LookRotation(direction)).y, 0);
    const Quaternion step = RotateTowards(_yRotator->Rotation(), wanted, _rotationSpeed * Time::Delta());
    // The step is taken only while it is smaller than the angle left between the gun's forward
    // direction and the target, height included.
    if (Angle(_yRotator->Rotation(), step) < Angle(_yRotator->Forward(), direction))
        _yRotator->SetRotation(step);
}

void Turret::RotateByXOnly(Vector3 point) {
    const Quaternion wanted = Euler(EulerAngles(LookRotation(point - _xRotator->Position())).x, 0, 0);
    // Only the pitch is set, and in local space, because the turn to the side comes from
    // `_yRotator` above it.
    _xRotator->SetLocalRotation(RotateTowards(_xRotator->LocalRotation(), wanted, _rotationSpeed * Time::Delta()));
}

void Turret::ShootEnemy(Enemy& zombie, Vector3 point) const {
    CreateBlood(point);
    CreateGroundBlood(zombie);
    zombie.Animator()->SetTrigger(Enemy::ShotHash);
    // `Damage()` is read on arrival, so a level gained while the bullet flies already counts.
    zombie.HealthBar()->MakeDamage(Damage());
}

void Turret::CreateBlood(Vector3 point) const {
    EffectsManager::Instance()->Create(EffectTypeId::BloodShoot, point, Object().Forward());
}

void Turret::CreateGroundBlood(const Enemy& zombie) {
    EffectsManager::Instance()->Create(EffectTypeId::BlueGroundBlood, zombie.Position() + Vector::Up * 0.1f,
                                       zombie.Object().Forward());
}

void Turret::CreateBullet(Vector3 point, Action<> onArrival) const {
    const Vector3 muzzle = _firePoint->Position();
    Pool::Get(_bullet, muzzle, point - muzzle)->Set(point, _bulletSpeed, BulletReturnTime, std::move(onArrival));
}

void Turret::CreateGunFire(Ref<SceneObject> parent) const {
    EffectsManager::Instance()->Create(_gunFire, _firePoint->Position(), _firePoint->Forward(), parent);
}

void Turret::CreateShell() const {
    if (_shell)
        EjectShell(_shell, *_shellPoint, _firePoint->Forward());
    SoundManager::PlaySound(SoundType::ShellFallDown, ShellFallTime);
}

void Turret::ShowMiss(Vector3 direction) const {
    const Vector3 muzzle = _firePoint->Position();
    // This tracer gets no callback, so nothing is hurt where it ends.
    Pool::Get(_bullet, muzzle, direction)->Set(muzzle + direction * BulletFlyDistance, _bulletSpeed);
    DamageShower::Instance()->ShowText(DamageType::Critical, Position() + Vector::Up * MissTextHeight, "Miss");
}

void Turret::UpdateProgressTool() const {
    // Endless ammunition leaves the bar full, as `OnEnable` set it, and zero is kept out of the
    // division. With 12 of 30 rounds left the bar shows 0.4.
    if (_progressTool && _ammo > 0)
        _progressTool->SetProgress(static_cast<float>(_currentAmmo) / static_cast<float>(_ammo));
}

} // namespace game

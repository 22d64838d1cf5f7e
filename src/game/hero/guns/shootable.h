#pragma once

#include "engine/physics/physics.h"
#include "game/foundation/prelude.h"

namespace game {

class Bullet;
class Enemy;
class GunPoint;
class IZombie;
class PlayerController;
class VisualGunSettings;

/// Gun parameters hold centimetres and hundredths of a second.
inline float FromHundredths(int value) {
    return static_cast<float>(value) * 0.01f;
}

/// One pull of the trigger: who fires what, at whom. The gun's numbers are read from the run when they are asked for.
struct Shot {
    int Damage() const;
    /// Metres.
    float Range() const;
    /// Metres of spread to either side, at the end of the shot. It is less while the hero stands still.
    float Accuracy() const;
    Ref<SceneObject> FirePoint() const;
    /// The middle of the target's hit box.
    Vector3 AimPoint() const;
    /// From the muzzle towards the aim point, that many metres long, and off to one side by a random spread.
    Vector3 Scattered(float length) const;
    Vector3 HeroForward() const;

    Ref<Enemy> Target;
    bool IsStaying = false;
    Ref<game::GunPoint> GunPoint;
    Ref<PlayerController> Hero; ///< The owner of whatever part of the shot comes later.
    game::HeroId HeroId{};
    game::GunId GunId{};
};

/// How a family of guns fires: whom a shot reaches and when, and what is seen and heard of it. It belongs to the gun's
/// settings and serves every hero who carries that gun, so it keeps nothing from shot to shot.
class Shootable : public Bindable {
public:
    static constexpr float BulletSpeed = 40;       ///< Metres a second.
    static constexpr float BulletVisualRange = 18; ///< Metres flown by what hits nothing.

    void Initialize(const VisualGunSettings& visual) { _visual = &visual; }
    /// Does nothing without a target that has a hit box.
    void Fire(const Shot& shot) const;
    /// Asked when the damage lands, not when the gun fires.
    virtual DamageType GetDamageType(const IZombie& /*zombie*/) const { return DamageType::Default; }

protected:
    const VisualGunSettings& Visual() const { return *_visual; }

    /// The hits of a box of 1 m that is swept through the enemies. No wall stops it.
    static std::vector<CastHit> SweepEnemies(Vector3 start, Vector3 direction, float length, int maxCount);
    /// Ends the shot as a ricochet if `path` meets a wall within the distance of `aimPoint`.
    bool RicochetsOffWall(const Shot& shot, Vector3 start, Vector3 path, Vector3 aimPoint, float speed) const;
    /// Calls `hit` after that many seconds, unless there is no enemy or it has gone back to its pool by then.
    static void HitLater(const Shot& shot, Ref<Enemy> enemy, float delay, std::function<void(Enemy&)> hit);
    static float BulletFlyTime(Vector3 point, Vector3 start) { return Distance(point, start) / BulletSpeed; }

    /// The hit itself: the hero's on-hit skills, then the flinch and the damage.
    void CastCommands(IZombie& zombie, const Shot& shot) const;
    /// The hit, with blood.
    void ShootEnemy(IZombie& zombie, Vector3 point, const Shot& shot, Vector3 forward) const;

    /// One of the gun's projectiles, not yet launched.
    Ref<Bullet> TakeBullet(Vector3 start, Vector3 direction) const;
    /// One that flies the length of `direction` and hits nothing.
    void CreateBullet(Vector3 direction, float speed, Vector3 start) const;
    /// A miss that strikes the ground a few metres on and bounces up.
    void CreateRicochet(const Shot& shot, Vector3 firePoint, Vector3 direction, float speed) const;
    void CreateWallRicochet(const Shot& shot, Vector3 firePoint, const CastHit& hit, float speed) const;
    /// The muzzle flash and the bang.
    void CreateGunFire(const SceneObject& firePoint) const;
    void CreateShell(game::GunPoint& gunPoint) const;
    static void CreateBulletHitEffect(Vector3 point, Vector3 forward);
    static void CreateBlood(Vector3 point, Vector3 forward);
    static void CreateGroundBlood(const SceneObject& enemyTransform);
    static void ShowMiss(const Shot& shot);

    void PlayFireSound() const;
    void PlayHitSound() const;
    static void PlayShellSound();
    static void PlayMissSound();

private:
    /// The shot has a target.
    virtual void Shoot(const Shot& shot) const = 0;

    /// The second leg of a ricochet.
    void BounceOff(Vector3 point, Vector3 direction, float speed) const;

    const VisualGunSettings* _visual = nullptr;
};

} // namespace game

#pragma once

#include "game/foundation/pool.h"
#include "game/hero/projectiles/enemy_life.h"

namespace game {

class Bullet;
class ProgressTool;

/// An automatic machine gun that fights for the hero, on the ground or under a drone. It picks the nearest enemy that
/// no wall hides, turns to it on two axes and fires bursts while it faces it. Out of ammunition it smokes for a while,
/// blows up, and goes back to the pool. Times are seconds, and lengths metres.
class Turret : public Pooled {
public:
    static constexpr float BulletFlyDistance = 20; ///< Of a shot that misses.
    static constexpr float AttackAngle = 10;       ///< Degrees by which it may face past its target and still fire.
    static constexpr float UpdateTime = 0.1f;      ///< Between two searches for a target.

    void Bind(Fields& fields) override;

    /// Each level adds damage; up to the sixth, each also shortens the pauses.
    void SetLevel(int level) { _level = level; }
    /// Of one hit, with the level and the hero's `BonusDamage`.
    int Damage() const;
    /// Between two shots of a burst.
    float RateOfFire() const { return Shortened(_rateOfFire); }
    /// Between two bursts.
    float ReloadingTime() const { return Shortened(_reloadingTime); }

protected:
    /// One shot, for which the burst waits. The target may have gone since the burst began.
    virtual Routine Fire(Ref<Enemy> zombie);

    /// The nearest living enemy within range that no wall hides, if any.
    Ref<Enemy> ClosedEnemy() const;
    void ShootEnemy(Enemy& zombie, Vector3 point) const;
    /// Sends a tracer from the muzzle to the point, and calls back there.
    void CreateBullet(Vector3 point, Action<> onArrival) const;
    void CreateGunFire(Ref<SceneObject> parent = nullptr) const;
    void UpdateProgressTool() const;

    Ref<SceneObject> _firePoint;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Search();
    Routine Aim();
    Routine Burst();
    Routine BlowUp();

    float Shortened(float time) const;
    bool IsWall(const Enemy& target) const;
    bool IsInDamageZone(const Enemy& target) const;
    void RotateByYOnly(Vector3 point);
    void RotateByXOnly(Vector3 point);
    void CreateShell() const;
    void CreateBlood(Vector3 point) const;
    static void CreateGroundBlood(const Enemy& zombie);
    void ShowMiss(Vector3 direction) const;

    Ref<ProgressTool> _progressTool; ///< Shows the ammunition; may be empty.
    Ref<SceneObject> _yRotator;
    Ref<SceneObject> _xRotator; ///< Below `_yRotator`.
    Ref<SceneObject> _shellPoint;
    Template<Pooled> _shell; ///< May be empty.
    Template<Bullet> _bullet;
    EffectTypeId _gunFire = EffectTypeId::GunFirePistol;
    float _rateOfFire = 0; ///< At level 0.
    int _damage = 0;       ///< At level 0.
    float _range = 0;
    float _rotationSpeed = 0; ///< Degrees a second, on each axis.
    float _bulletSpeed = 0;
    float _miss = 0; ///< The spread to either side, at full range.
    int _ammo = 0;   ///< Without end if negative.
    bool _isPlayStartSound = true;
    int _ammoPerShoot = 1;    ///< Shots in a burst.
    float _reloadingTime = 0; ///< At level 0.
    int _level = 1;
    float _burstDuration = 0; ///< The least time from the start of one burst to the next.

    EnemyLife _target{nullptr};
    int _currentAmmo = 0;
};

/// A laser. It charges before each shot, and blows apart what it kills.
class MegaTurret final : public Turret {
    Routine Fire(Ref<Enemy> zombie) override;
    void OnBeamArrived(Ref<Enemy> target, Vector3 point) const;
    static void BlowApart(Enemy& enemy, Vector3 point);
};

/// Fires rockets at where the target is heading.
class RocketTurret final : public Turret {
public:
    void Bind(Fields& fields) override;

private:
    Routine Fire(Ref<Enemy> zombie) override;

    float _rocketFlyTime = 0.5f;
    float _splashRange = 2;
};

} // namespace game

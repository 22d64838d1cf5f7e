#pragma once

#include "engine/animation/animator_id.h"
#include "game/foundation/delegates.h"
#include "game/foundation/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class Enemy;
class GunPoint;
class PlayerAnimatorEvents;
class PlayerMovement;
class ProgressTool;
class RigController;
class Shootable;
class VisualGunSettings;

/// A hero's automatic gunner. It picks a target, has the hero face it, and asks the animator for a shot, which is fired
/// at the clip's event. An empty gun gives way to the next one carried; when all are empty, all reload together.
class Shooter final : public Component {
public:
    static constexpr float AttackAngle = 30;  ///< Degrees by which the hero may face past its target and still shoot.
    static constexpr float UpdateTime = 0.1f; ///< Seconds between choices of target. Shots start only then.

    void Bind(Fields& fields) override;

    /// Takes the hero's first gun in hand, and fills all that it carries.
    void Initialize(HeroId heroId, Delegates::GetBool checkStaying);

    game::GunId GunId() const { return _gunId; }
    /// Empty without one. It may be a little out of range yet.
    Ref<Enemy> Target() const { return _target; }
    Ref<game::GunPoint> GunPoint() const { return _gunPoint; }

    // Of the gun in hand, with what skills have added.
    /// Metres.
    float Range() const;
    /// Metres of spread to either side.
    float Miss() const;
    /// A factor on the rate that the run began with.
    float Rate() const { return ParamNormalized(GunParameterId::Rate); }
    /// Seconds from shot to shot.
    float FireRate() const;
    int MaxAmmo() const { return Param(GunParameterId::Ammo, _gunId); }
    int AmmoLeft() const { return Ammo(_gunId); }
    void SetAmmoLeft(int ammo) { _ammo[_gunId] = ammo; }
    bool IsMelee() const;
    /// The present value over the one that the run began with.
    float ParamNormalized(GunParameterId param) const;

    /// A further factor on the rate of fire; 1 is normal.
    float RateBonus() const { return _rateBonus; }
    void SetRateBonus(float factor);
    /// While it lasts, shots are free.
    bool IsRateMode() const { return _rateBonus > 1.1f; }
    bool IsFireRatePauseShoot() const { return Time::Now() < _nextShootTime; }

    int Ammo(game::GunId gunId) const { return _ammo.ValueOr(gunId); }
    void SetMaxAmmo(game::GunId gunId) { _ammo[gunId] = Param(GunParameterId::Ammo, gunId); }
    /// Seconds.
    float ReloadingTime(game::GunId gunId) const;
    /// Whether the gun is empty.
    bool IsReloading(game::GunId gunId) const { return Ammo(gunId) <= 0; }
    bool IsReloading() const { return IsReloading(_gunId); }
    bool IsAllReloading() const;

    /// The old gun stays in hand until the clip's "GunChanged". Asking for an empty gun reloads them all.
    void ChangeGun(game::GunId gunId);
    /// The first with ammunition, counting from the one in hand; failing that, the first carried.
    game::GunId NextGun() const;
    void SwitchNextGun() { ChangeGun(NextGun()); }
    void StartReloading() { SwitchNextGun(); }
    /// Ends the reloading clip, but not the reload.
    void StopReloading();

    /// The handlers of the clip events.
    void FireBullet();
    void GunChanged();

    /// With the new target, or nothing.
    Event<Ref<Enemy>> OnTargetChanged;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    std::vector<game::GunId> Guns() const;
    int Param(GunParameterId param, game::GunId gunId) const;
    Ref<Enemy> ChooseTarget() const;
    /// The nearest enemy in sight.
    Ref<Enemy> ClosedEnemy() const;
    /// The enemy in sight nearest to the stick's direction.
    Ref<Enemy> InAngleEnemy() const;
    /// The enemy in sight with the least key; the first of equals.
    Ref<Enemy> BestInSight(const std::function<float(const Enemy&)>& key) const;
    bool IsWall(Vector3 point) const;
    bool IsCanFire() const { return AmmoLeft() > 0 && !IsFireRatePauseShoot(); }
    bool IsInDamageZone() const;
    void SetTarget(Ref<Enemy> target);
    void UpdateFireSpeed();
    void StartShot();
    void DoShoot();
    Routine ShootAgain();
    void InitGun(game::GunId gunId);
    void FillAllGuns();
    Routine ReloadAllGuns();
    void ShowProgress(game::GunId gunId);
    void HideProgress(game::GunId gunId);

    Ref<SceneObject> _targetPoint; ///< The marker under the target.
    Ref<ProgressTool> _reloadingProgressTool;
    Ref<Animator> _animator;
    Ref<PlayerMovement> _controller;
    Ref<game::GunPoint> _gunPoint;
    Ref<PlayerAnimatorEvents> _animatorEvents;
    Ref<RigController> _rigController;

    const VisualGunSettings* _visualGunSettings = nullptr;
    std::shared_ptr<Shootable> _gunScript;
    OrderedMap<game::GunId, int> _ammo;
    int _random = 0;              ///< Counts the shots, to vary their clips.
    AnimatorId _fireHash{"Fire"}; ///< The flag that starts a shot of the gun in hand.
    float _nextUpdateTime = 0;
    float _nextShootTime = 0;
    float _rateBonus = 1;
    float _reloadingFinishTime = 0;
    HeroId _heroId{};
    game::GunId _gunId{};
    game::GunId _nextGunId{}; ///< Differs from `_gunId` while a switch is under way.
    Ref<Enemy> _target;
    Delegates::GetBool _checkStaying;
};

} // namespace game

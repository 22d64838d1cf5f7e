/*
 * Runs a hero's shooting as a loop between this component and the animator. About ten times a
 * second it picks a target and, if the gun is ready and the hero faces the enemy, raises the gun's
 * fire flag. The clip's event then calls back to spend a round and fire. Changing guns works the
 * same way: the request only notes the next gun and sets a trigger, and the gun in hand changes at
 * the clip's event. Ammunition is kept for each gun, and a gun with none counts as reloading.
 * Initialize must run before frames are handled, since it sets the gun's settings and script.
 */
#include "game/hero/guns/shooter.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/control/player_movement.h"
#include "game/hero/guns/shootable.h"
#include "game/hero/health/indicators.h"
#include "game/hero/looks/animator_hooks.h"
#include "game/hero/looks/gun_point.h"
#include "game/hero/looks/rig_controller.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"
#include "game/skills/counter_skills.h"
#include "game/skills/skill_manager.h"

namespace game {
namespace {

const AnimatorId FireKey{"Fire"};
const AnimatorId ReloadKey{"Reload"};
const AnimatorId ReloadingSpeed{"ReloadingSpeed"};
const AnimatorId FireSpeed{"FireSpeed"};
const AnimatorId RandomHash{"Random"};
const AnimatorId ChangeGunHash{"ChangeGun"};
const AnimatorId IsStrafing{"IsStrafing"};

constexpr float AimMargin = 1; ///< Metres beyond its range at which the hero already turns to an enemy.
constexpr float DoubleShotDelay = 0.1f;

} // namespace

REGISTER_CLASS(Shooter);

void Shooter::Bind(Fields& fields) {
    FIELDS(fields, _targetPoint, _reloadingProgressTool, _animator, _controller, _gunPoint, _animatorEvents,
           _rigController);
    METHOD(fields, SwitchNextGun);
    METHOD(fields, StartReloading);
    METHOD(fields, StopReloading);
}

void Shooter::Initialize(HeroId heroId, Delegates::GetBool checkStaying) {
    // This comes first because Guns() and Param() look things up by hero. The hero must carry at
    // least one gun, or front() has nothing to return.
    _heroId = heroId;
    _checkStaying = std::move(checkStaying);
    _gunPoint->Init(heroId);
    InitGun(Guns().front());
    FillAllGuns();
}

float Shooter::Range() const {
    return FromHundredths(Param(GunParameterId::Range, _gunId));
}

float Shooter::Miss() const {
    return FromHundredths(Param(GunParameterId::Miss, _gunId));
}

float Shooter::FireRate() const {
    // Rate counts shots a minute: 120 makes 2 a second, so 0.5 s from shot to shot.
    return 1 / (static_cast<float>(Param(GunParameterId::Rate, _gunId)) / 60);
}

bool Shooter::IsMelee() const {
    return _visualGunSettings->IsMelee;
}

float Shooter::ParamNormalized(GunParameterId param) const {
    // A present value of 150 over a starting one of 120 gives 1.25.
    return FromHundredths(Param(param, _gunId)) /
           FromHundredths(Data().InLevelManager().GetStartGunValue(_heroId, param, _gunId));
}

void Shooter::SetRateBonus(float factor) {
    _rateBonus = factor;
    // The clip's speed follows at once, but a pause already running keeps its end, because
    // `_nextShootTime` is worked out only when a shot starts.
    UpdateFireSpeed();
}

float Shooter::ReloadingTime(game::GunId gunId) const {
    return FromHundredths(Param(GunParameterId::Reloading, gunId));
}

bool Shooter::IsAllReloading() const {
    return std::ranges::all_of(Guns(), [this](game::GunId gun) { return IsReloading(gun); });
}

void Shooter::ChangeGun(game::GunId gunId) {
    // NextGun returns an empty gun only when all are empty. A direct request for an empty one
    // comes here too, and then even guns with rounds left are filled at the end.
    if (IsReloading(gunId))
        StartRoutine(ReloadAllGuns());
    else
        HideProgress(_gunId);

    if (gunId != _gunId) {
        _nextGunId = gunId;
        _animator->SetTrigger(ChangeGunHash);
    }
}

GunId Shooter::NextGun() const {
    const std::vector<game::GunId>& guns = Guns();
    const size_t current = std::ranges::find(guns, _gunId) - guns.begin();
    // The search begins with the gun in hand, so one that still has rounds is kept. With three
    // guns and the second in hand, the order is second, third, first. A gun that is not in the
    // list gives an index equal to the size, which wraps to the first.
    for (size_t i = 0; i < guns.size(); ++i)
        if (const game::GunId gun = guns[(current + i) % guns.size()]; !IsReloading(gun))
            return gun;
    return guns.front();
}

void Shooter::StopReloading() {
    _animator->SetBool(ReloadKey, false);
}

// The flag works as a ticket for one shot. An event that finds it lowered, because the shot was
// already fired or the gun has changed since, does nothing.
void Shooter::FireBullet() {
    if (!_animator->GetBool(_fireHash))
        return;
    _animator->SetBool(_fireHash, false);
    DoShoot();
    const int chance = DoubleShotSkill::Chance(RunData().SkillGradeCount(SkillId::DoubleShotChance));
    // DoShoot has just spent a round, so the last one is never doubled. The chance is in percent.
    if (AmmoLeft() > 0 && Random::Range(0, 100) < chance)
        StartRoutine(ShootAgain());
}

void Shooter::GunChanged() {
    // InitGun overwrites `_gunId`, and the skill manager needs the old one below.
    const game::GunId oldGun = _gunId;
    InitGun(_nextGunId);
    if (!IsReloading())
        HideProgress(_gunId);
    Broadcast(EventGunChanged{.GunId = _gunId, .HeroId = _heroId});
    Data().SkillManager().OnGunChange(oldGun, _gunId, _heroId);
}

void Shooter::OnWake() {
    _targetPoint->SetActive(false);
    _reloadingProgressTool->Object().SetActive(false);
}

void Shooter::OnEnable() {
    // A shot that was asked for before the component was disabled is dropped.
    _animator->SetBool(_fireHash, false);
    Listen(_animatorEvents->EventFire, &Shooter::FireBullet);
    Listen(_animatorEvents->EventGunChanged, &Shooter::GunChanged);
    // The event that ends a switch may have come while nobody listened.
    if (_nextGunId != _gunId)
        _animator->SetTrigger(ChangeGunHash);
}

void Shooter::OnFrame() {
    // The marker follows the target on every frame; all that comes after the time check runs only
    // once per UpdateTime.
    if (_target)
        _targetPoint->SetPosition(_target->Position());
    if (Time::Now() < _nextUpdateTime)
        return;
    _nextUpdateTime = Time::Now() + UpdateTime;

    const Ref<Enemy> enemy = ChooseTarget();
    _animator->SetBool(FireKey, static_cast<bool>(enemy));
    // This has to precede the firing test, since IsInDamageZone reads `_target`.
    SetTarget(enemy);
    // Targets are picked up to AimMargin beyond the range, so the range is tested again: with 8 m,
    // an enemy at 8.5 m is faced but not fired at.
    if (enemy && TransformExtensions::InRange(Object(), enemy->Collider()->Position(), Range()) && IsCanFire() &&
        IsInDamageZone())
        StartShot();
}

std::vector<GunId> Shooter::Guns() const {
    return Data().GunDataManager().Guns(_heroId);
}

int Shooter::Param(GunParameterId param, game::GunId gunId) const {
    return Data().InLevelManager().GetGunValue(_heroId, param, gunId);
}

/// With a melee weapon, the stick chooses while it is held.
Ref<Enemy> Shooter::ChooseTarget() const {
    return IsMelee() && _controller->IsControlled() ? InAngleEnemy() : ClosedEnemy();
}

Ref<Enemy> Shooter::ClosedEnemy() const {
    // The squared distance orders enemies as the distance does, without a root.
    return BestInSight(
        [this](const Enemy& enemy) { return SquaredDistance(enemy.Collider()->Position(), Position()); });
}

Ref<Enemy> Shooter::InAngleEnemy() const {
    return BestInSight(
        [this](const Enemy& enemy) { return Angle(_controller->AimDirection(), enemy.Position() - Position()); });
}

Ref<Enemy> Shooter::BestInSight(const std::function<float(const Enemy&)>& key) const {
    const float radius = Range() + AimMargin;
    Ref<Enemy> best;
    float bestKey = std::numeric_limits<float>::max();
    for (const Ref<Enemy>& enemy : Enemy::Enemys()) {
        if (enemy->IsDead() || SquaredDistance(enemy->Collider()->Position(), Position()) >= radius * radius)
            continue;
        // The wall ray is cast only for an enemy that would beat the best so far, which spares
        // most casts when many are near.
        if (const float value = key(*enemy); value < bestKey && !IsWall(enemy->Position())) {
            best = enemy;
            bestKey = value;
        }
    }
    return best;
}

/// The line of sight rises from 1 m to 3 m, so a low wall close to the enemy does not hide it.
bool Shooter::IsWall(Vector3 point) const {
    const Vector3 sight = point - Position() + Vector::Up * 2.0f;
    return Physics::CastRay(Position() + Vector::Up, sight, Length(sight), Visuals().WallsLayerMask).has_value();
}

bool Shooter::IsInDamageZone() const {
    // Heights are flattened first, so an enemy above or below counts only by its bearing. Exactly
    // 30 degrees still passes.
    return _target &&
           Angle(WithY(Object().Forward(), 0), WithY(_target->Collider()->Position() - Position(), 0)) <= AttackAngle;
}

void Shooter::SetTarget(Ref<Enemy> target) {
    // This is called at every choice of target, so stopping here keeps the listeners and the rig
    // from being told of the same enemy again and again.
    if (target.GetIdentity() == _target.GetIdentity())
        return;
    _target = target;
    const bool hasTarget = static_cast<bool>(target);
    _targetPoint->SetActive(hasTarget);
    if (hasTarget)
        _targetPoint->SetPosition(target->Position());
    _rigController->SetTarget(target);
    _controller->SetTarget(hasTarget ? &target->Collider()->Object() : nullptr);
    // Rate() is read afresh, so a rate that skills have changed since the last target reaches the
    // animator here.
    UpdateFireSpeed();
    _animator->SetBool(IsStrafing, hasTarget);
    OnTargetChanged.Raise(target);
}

void Shooter::UpdateFireSpeed() {
    _animator->SetFloat(FireSpeed, Rate() * _rateBonus);
}

void Shooter::StartShot() {
    ++_random;
    // The value steps in a circle rather than at random: the first shot gives 0.1, the ninth 0.9,
    // the tenth 0.
    _animator->SetFloat(RandomHash, static_cast<float>(_random % 10) * 0.1f);
    _animator->SetBool(_fireHash, true);
    // The pause counts from the request, not from the clip's event. An interval of 0.5 s with a
    // bonus of 1.25 becomes 0.4 s.
    _nextShootTime = Time::Now() + FireRate() / _rateBonus;
}

void Shooter::DoShoot() {
    // A double shot and the next ordinary one can both be after the last round.
    if (IsReloading())
        return;
    if (!IsRateMode())
        SetAmmoLeft(AmmoLeft() - 1);
    // Target, stance and gun are read now, at the clip's event or the second shot, and may differ
    // from those at the request.
    _gunScript->Fire({.Target = _target,
                      .IsStaying = _checkStaying(),
                      .GunPoint = _gunPoint,
                      .Hero = PlayerController::Players().At(_heroId),
                      .HeroId = _heroId,
                      .GunId = _gunId});
    Broadcast(EventPlayerFireBullet{.AmmoLeft = AmmoLeft(), .AmmoMax = MaxAmmo(), .GunId = _gunId, .HeroId = _heroId});
    // True once the last round is spent; the switch moves to a loaded gun or, if none is left,
    // starts the reload.
    if (IsReloading())
        SwitchNextGun();
}

Routine Shooter::ShootAgain() {
    // The second shot skips the fire flag and goes straight to DoShoot, which checks the
    // ammunition again.
    co_await Seconds(DoubleShotDelay);
    DoShoot();
}

void Shooter::InitGun(game::GunId gunId) {
    // Making both equal marks the switch as finished; otherwise OnEnable would trigger it again.
    _gunId = _nextGunId = gunId;
    _visualGunSettings = Visuals().Gun(gunId);
    // The old gun's flag must be lowered before `_fireHash` is replaced, or it would stay raised
    // with nobody left to clear it.
    _animator->SetBool(_fireHash, false);
    _fireHash = _visualGunSettings->FireHash;
    _gunScript = _visualGunSettings->FireScript;
    _gunScript->Initialize(*_visualGunSettings);
    _rigController->UpdateGunSettings();
}

void Shooter::FillAllGuns() {
    // The maximum is read at this moment, so each fill includes what skills have added by then.
    for (const game::GunId gun : Guns())
        SetMaxAmmo(gun);
}

/// It takes as long as the gun in hand needs, but is shown and announced for the first one carried.
Routine Shooter::ReloadAllGuns() {
    const game::GunId first = Guns().front();
    // The time is fixed here; changing guns or gaining a skill during the wait does not alter it.
    const float time = ReloadingTime(_gunId);
    SoundManager::PlaySound(_visualGunSettings->ReloadingStart);
    Feedback::Pulse(Haptic::Warning);
    // ShowProgress reads this, so it must be set first.
    _reloadingFinishTime = Time::Now() + time;
    Broadcast(EventPlayerReload{.NoMoreAmmo = true, .GunId = first, .IsAllGuns = true, .HeroId = _heroId});
    ShowProgress(first);
    _rigController->DisableRig();
    _animator->SetFloat(ReloadingSpeed, ParamNormalized(GunParameterId::Reloading));
    _animator->SetBool(ReloadKey, true);

    co_await Seconds(time);

    SoundManager::PlaySound(_visualGunSettings->ReloadingEnd);
    Feedback::Pulse(Haptic::MediumImpact);
    StopReloading();
    HideProgress(first);
    // Guns that were empty stay so until this line, and that alone keeps them from firing during
    // the wait.
    FillAllGuns();
    Broadcast(EventPlayerReload{.Ended = true, .GunId = first, .IsAllGuns = true, .HeroId = _heroId});
    _rigController->EnableRig();
}

void Shooter::ShowProgress(game::GunId gunId) {
    const float remaining = _reloadingFinishTime - Time::Now();
    _reloadingProgressTool->Object().SetActive(remaining > 0);
    if (remaining > 0) {
        // First comes the share already done, then the full value with the seconds left. For a gun
        // that needs 2 s, 2 s left gives 0 and 0.5 s left gives 0.75.
        _reloadingProgressTool->SetProgress(1 - remaining / ReloadingTime(gunId));
        _reloadingProgressTool->SetProgress(1, remaining);
    }
}

void Shooter::HideProgress(game::GunId gunId) {
    // All guns share one indicator, so a call for a gun that is not in hand leaves it alone.
    if (gunId == _gunId)
        _reloadingProgressTool->Object().SetActive(false);
}

} // namespace game

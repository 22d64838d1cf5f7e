/*
 * Turns level-ups, shots, a near target or the mere passing of time into throws and blasts around
 * the hero. Two commands act from event callbacks and two poll in Execute, each with its own
 * timer. Throws go to the hero's runner as commands, while grenades and rockets come from the pool
 * and carry their blast as a damage command. The aim is fixed at launch and shared by flight and
 * blast, so a projectile does not follow a target that turns aside.
 */
#include "game/behaviour/hero_commands/hero_strikes.h"

#include "game/behaviour/behaviour.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/events/progress_events.h"
#include "game/foundation/extensions.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/camera/fallow_player.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/looks/gun_point.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/rocket.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr float GrenadeBlindRange = 5; // How far it flies without a target.
constexpr float GrenadeLead = 0.3f;
constexpr float GrenadeFlyTime = 0.2f;
constexpr float GrenadePeak = 1.7f;
constexpr float GrenadeForce = 0.7f;
constexpr float RocketLead = 0.5f;
constexpr float RocketHeight = 4;
constexpr float RocketSideOffset = 2;
constexpr float RocketForce = 1;
constexpr float LoneRocketShake = 0.3f;

LineCommand Landing(Vector3 point, Explosion blast) {
    return ExecuteInLine(CreateEffect(EffectTypeId::GroundExplosion, Constant(point)),
                         PlaySoundCommand(SoundType::ExplosionBig), std::move(blast));
}

} // namespace

void PlayerCastFallOnLevelUp::OnEnter() {
    Listen(Bus<EventLevelUp>(), &PlayerCastFallOnLevelUp::OnLevelUp);
}

void PlayerCastFallOnLevelUp::OnLevelUp() {
    // Only a level-up that makes a wave moves the time stamp, so ignored ones do not lengthen the
    // pause: of level-ups at 10, 11.5 and 12.5 seconds, the first and the last make waves.
    if (Time::Now() - _lastLevelUpTime < LevelUpDelay)
        return;
    _lastLevelUpTime = Time::Now();
    PlayerController& hero = *PlayerController::Instance();
    hero.AddCommand(CastAroundPlayer(SetFallState(_distance, FlyTime, true), Constant(_range)));
    EffectsManager::Instance()->Create(EffectTypeId::LevelUpWave, hero.Position() + Vector::Up * 0.2f);
    SoundManager::PlaySound(SoundType::LevelUpWave);
}

void GrenadeShot::OnEnter() {
    Listen(Bus<EventPlayerFireBullet>(), &GrenadeShot::OnFire);
}

void GrenadeShot::OnFire() {
    if (Time::Now() < _nextFireTime)
        return;
    // The cooldown is spent before the template is looked up, so without a grenade template the
    // lookup is tried once a cooldown and not at every shot.
    _nextFireTime = Time::Now() + _cooldown;
    const Template<Rocket>& grenade = Visuals().Rocket(RocketTypeId::GunGrenade);
    if (!grenade)
        return;

    const PlayerController& hero = *PlayerController::Instance();
    const Ref<Enemy> target = hero.Shooter()->Target();
    // With a target the grenade is aimed at where it is expected to be shortly; without one it
    // goes straight ahead of the hero.
    const Vector3 aim =
        target ? target->NextPosition(GrenadeLead) : hero.Position() + hero.Object().Forward() * GrenadeBlindRange;
    const SceneObject& muzzle = *hero.Shooter()->GunPoint()->FirePoint();
    Pool::Get(grenade, muzzle.Position(), muzzle.Forward())
        ->SetDamageCommand(Landing(aim, Explosion(Constant(aim), Constant(_radius), Constant(_damage), GrenadeForce)))
        .Set(GrenadeFlyTime, aim, GrenadePeak);
}

HitBackEnemyPlayerCast::HitBackEnemyPlayerCast(float collDown, Delegates::GetInt damage) : _collDown(collDown) {
    // A function and not a vector, so that the facing can be read at the cast; there may be no
    // hero yet when this command is built.
    auto heroForward = [] { return PlayerController::Instance()->Object().Forward(); };
    _playerCast = PlayerCastCommand(
        ExecuteAll(CastInSectorAroundPlayer(SetFallState(FlyDistance, FlyTime, true), Constant(Range), Angle),
                   CreateEffect(EffectTypeId::LinearFrontWave, HeroPosition(1), heroForward),
                   CastInSectorAroundPlayer(SetDamage(std::move(damage)), Constant(Range), Angle)));
}

bool HitBackEnemyPlayerCast::Execute() {
    using namespace TransformExtensions;
    if (Time::Now() < _nextCastTime)
        return false;
    PlayerController& hero = *PlayerController::Instance();
    const Ref<Enemy> target = hero.Shooter()->Target();
    // The cooldown starts only when the push is handed over. Until then the test is repeated at
    // each call, and a push still in the hero's runner keeps a second one out.
    if (target && InRange(hero.Object(), target->Position(), ExecuteRange) &&
        InSector(hero.Object(), target->Position(), Angle) && !hero.HasCommand(_playerCast)) {
        hero.AddCommand(_playerCast);
        _nextCastTime = Time::Now() + _collDown;
    }
    return false;
}

bool CastExplosionToNearlyEnemy::Execute() {
    if (Time::Now() < _nextCastTime)
        return false;
    --_count;
    _nextCastTime = Time::Now() + Delay;
    const Ref<Enemy> target = Enemy::NearestLiving(PlayerController::Instance()->Position(), _range());
    // Ends the burst early when nobody living is in range; the remaining rockets are dropped.
    if (!target)
        return true;
    Launch(*target);
    return _count < 1;
}

void CastExplosionToNearlyEnemy::Launch(const IZombie& target) const {
    const Template<Rocket>& rocket = Visuals().Rocket(RocketTypeId::Bombing);
    if (!rocket)
        return;

    Vector3 aim = target.NextPosition(RocketLead);
    // Scatters the rocket by up to 1 along each of the target's two axes, so a burst does not land
    // on one spot.
    aim += target.Transform()->Forward() * Random::Range(-1.0f, 1.0f);
    aim += target.Transform()->Right() * Random::Range(-1.0f, 1.0f);

    const FallowPlayer& rig = *FallowPlayer::Instance();
    // _count has already been lowered for this rocket, so its parity alternates the sides: a burst
    // of 3 sees 2, 1 and 0 and starts at -2, 2 and -2 along the rig's right.
    const float side = _count % 2 != 0 ? RocketSideOffset : -RocketSideOffset;
    const Vector3 start = WithY(rig.CameraPoint()->Position(), RocketHeight) + rig.Object().Right() * side;
    const float shake = _maxCount == 1 ? LoneRocketShake : 0;
    Pool::Get(rocket, start, Normalized(aim - start))
        ->SetDamageCommand(Landing(aim, Explosion(Constant(aim), _radius, _damage, RocketForce, nullptr, shake, true)))
        .Set(aim, FlyTime);
}

} // namespace game

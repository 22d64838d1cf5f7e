/*
 * Gives two kinds of turret their own shot by overriding `Fire`, while searching, aiming, bursts
 * and ammunition stay with `Turret`. The laser charges, picks its target afresh and deals its
 * damage when the beam arrives. The rocket flies to a point fixed at launch, and carries its
 * explosion along as a command.
 */
#include "engine/physics/collider.h"
#include "game/behaviour/commands/area_commands.h"
#include "game/behaviour/commands/effect_commands.h"
#include "game/behaviour/commands/unit_commands.h"
#include "game/behaviour/providers.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/projectiles/rocket.h"
#include "game/level/enemies/enemy.h"
#include "game/level/turrets/turret.h"

namespace game {
namespace {

constexpr float LaserChargeTime = 0.7f;
constexpr float StainScale = 4;

constexpr float RocketScatter = 1; ///< Metres, ahead and sideways.
constexpr float RocketForce = 0.5f;

} // namespace

REGISTER_CLASS(MegaTurret);

// The burst's target is ignored, since it may die or hide during the charge. The burst waits for
// the charge too, as it awaits this routine.
Routine MegaTurret::Fire(Ref<Enemy>) {
    CreateGunFire(_firePoint);
    SoundManager::PlaySound(SoundType::LaserPrepare);
    co_await Seconds(LaserChargeTime);

    const Ref<Enemy> target = ClosedEnemy();
    // A charge that finds nobody is lost: `Burst` has already taken the round.
    if (!target)
        co_return;
    SoundManager::PlaySound(SoundType::LaserFire);
    UpdateProgressTool();
    const Vector3 point = target->Collider()->Position();
    CreateBullet(point, {this, [this, life = EnemyLife(target), point] { OnBeamArrived(life.Get(), point); }});
}

void MegaTurret::OnBeamArrived(Ref<Enemy> target, Vector3 point) const {
    // Something else may have killed the target while the beam was on its way.
    if (!target || target->IsDead())
        return;
    ShootEnemy(*target, point);
    // An enemy for which `IsVictim` holds takes the damage but is never blown apart here.
    if (target->IsDead() && !target->IsVictim())
        BlowApart(*target, point);
}

void MegaTurret::BlowApart(Enemy& enemy, Vector3 point) {
    // The enemy is gone before its death state begins, so what that would have done is done here.
    ZombieDeathEventsCall(&enemy).Execute();
    CreatePickUp(&enemy).Execute();

    const Ref<EffectsManager> effects = EffectsManager::Instance();
    effects->Create(EffectTypeId::ZobmieBlow, point);
    // Two stains, turned a right angle from each other, are laid on the same spot.
    for (const Vector3& facing : {Vector::Forward, Vector::Right})
        effects->Create(EffectTypeId::BlueGroundBlood, enemy.Position(), facing, nullptr, StainScale);
    SoundManager::PlaySound(SoundType::BloodSplash);
    // This has to stay last, because the steps above still read the enemy and its position.
    enemy.ReturnToPool();
}

REGISTER_CLASS(RocketTurret);

void RocketTurret::Bind(Fields& fields) {
    Turret::Bind(fields);
    FIELDS(fields, _rocketFlyTime, _splashRange);
}

Routine RocketTurret::Fire(Ref<Enemy> zombie) {
    if (!zombie)
        co_return;
    // The prediction and the flight below use the same time, so the rocket lands when the enemy is
    // expected there.
    Vector3 aim = zombie->NextPosition(_rocketFlyTime);
    // Both offsets follow the enemy's own axes. At worst they add up to about 1.41 m, which is
    // within the default splash of 2 m.
    aim += zombie->Object().Forward() * Random::Range(-RocketScatter, RocketScatter);
    aim += zombie->Object().Right() * Random::Range(-RocketScatter, RocketScatter);

    // A drone may have left by the time its rocket lands.
    const auto damage = [turret = Ref(this), atLaunch = Damage()] { return turret ? turret->Damage() : atLaunch; };
    const Vector3 muzzle = _firePoint->Position();
    // Effect and blast are tied to `aim`, so the rocket doesn't follow an enemy that turns away
    // after launch.
    Pool::Get(Visuals().Rocket(RocketTypeId::Drone), muzzle, aim - muzzle)
        ->SetDamageCommand(ExecuteInLine(CreateEffect(EffectTypeId::TvGroundExplosion, Constant(aim)),
                                         PlaySoundCommand(SoundType::ExplosionSmall),
                                         Explosion(Constant(aim), Constant(_splashRange), damage, RocketForce)))
        .SetLinear(aim, _rocketFlyTime);
}

} // namespace game

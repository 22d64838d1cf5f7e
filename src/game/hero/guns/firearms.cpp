/*
 * Fires the bullet guns: the line of a shot is tested as it is fired, and the damage waits for the
 * tracer or for a matching delay. FireBullet serves the single-bullet guns and MakeShot the
 * pellets; both try the wall first, then the enemies, and hand their hits to SendTracer. The
 * sniper has no wall test and sweeps for several enemies instead. An enemy may go during the wait,
 * so SendTracer and FireVolleys keep it as an EnemyLife and ask again before they use it.
 */
#include "game/hero/guns/firearms.h"

#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/bullet.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr float TracerLinger = 1; ///< Seconds.
constexpr float VolleyInterval = 0.1f;
constexpr float PelletReach = 1.2f; ///< A factor on the range.
constexpr float SniperReach = 1.5f;
constexpr float SniperLead = 0.1f; ///< Seconds by which its hits are ahead of its tracer.
constexpr float EchoDelay = 0.1f;

constexpr float HeadOffChance = 0.1f; ///< To begin with, and as much again for each grade of the skill.
// Squared metres, compared without a root: 4 stands for 2 m, and the sniper's 6 for about 2.45 m.
constexpr float HeadOffDistance2 = 4;
constexpr float SniperHeadOffDistance2 = 6;

float Distance2ToLeader(const IZombie& zombie) {
    return TransformExtensions::Distance2(zombie.Transform(), PlayerController::Instance()->Position());
}

DamageType DrawHeadOff(const IZombie& zombie) {
    const auto grades = static_cast<float>(RunData().SkillGradeCount(SkillId::ShortGunHeadOffChance));
    // Two grades of the skill make 0.1 + 0.1 * 2 = 0.3. The draw is made before the distance is
    // looked at, so a far target uses up a random number too.
    const bool isLucky = Random::Value() < HeadOffChance + HeadOffChance * grades;
    return isLucky && Distance2ToLeader(zombie) < HeadOffDistance2 ? DamageType::Brutal : DamageType::Default;
}

} // namespace

REGISTER_CLASS(Pistol);
REGISTER_CLASS(Riffle);
REGISTER_CLASS(ShortGun);
REGISTER_CLASS(Sniper);

void Firearm::FireBullet(const Shot& shot, std::optional<Vector3> forward) const {
    const Vector3 start = shot.FirePoint()->Position();
    const Vector3 path = shot.Scattered(shot.Range());
    CreateGunFire(*shot.FirePoint());
    CreateShell(*shot.GunPoint);
    // When this is true the shot is over, and no enemy is looked for.
    if (RicochetsOffWall(shot, start, path, shot.AimPoint(), BulletSpeed))
        return;

    const auto hit = Physics::CastRay(start, path, Length(path), Visuals().EnemyLayerMask);
    // A hit without an enemy makes SendTracer return false, and the bullet then counts as a miss
    // like one that met nothing.
    if (hit && SendTracer(shot, start, *hit, forward, true))
        return;
    ShowMiss(shot);
    CreateRicochet(shot, start, path, BulletSpeed);
}

bool Firearm::SendTracer(const Shot& shot, Vector3 start, const CastHit& hit, std::optional<Vector3> forward,
                         bool isHeard) const {
    const EnemyLife life(Enemy::Of(*hit.Collider));
    if (!life.Get())
        return false;

    // Runs on arrival, so the enemy is looked up again, and one that has gone takes no damage and
    // makes no sound. Without a given `forward` the hero's facing is read then, not at the shot.
    const auto arrive = [=, this] {
        const Ref<Enemy> enemy = life.Get();
        if (!enemy)
            return;
        const Vector3 direction = forward.value_or(shot.HeroForward());
        CreateBulletHitEffect(hit.Point, direction);
        ShootEnemy(*enemy, hit.Point, shot, direction);
        if (isHeard)
            PlayHitSound();
    };
    TakeBullet(start, hit.Point - start)->Set(hit.Point, BulletSpeed, TracerLinger, {shot.Hero, arrive});
    return true;
}

DamageType Pistol::GetDamageType(const IZombie& zombie) const {
    return DrawHeadOff(zombie);
}

DamageType ShortGun::GetDamageType(const IZombie& zombie) const {
    return DrawHeadOff(zombie);
}

void ShortGun::Shoot(const Shot& shot) const {
    CreateGunFire(*shot.FirePoint());
    CreateShell(*shot.GunPoint);
    Feedback::Pulse(Haptic::MediumImpact);
    StartTask(shot.Hero, FireVolleys(shot));
}

// Takes the shot by value: the task goes on after Shoot has returned, when a reference to the
// caller's shot could dangle.
Routine ShortGun::FireVolleys(Shot shot) const {
    const EnemyLife target(shot.Target);
    const int pellets = StartBulletsCount + GradeBulletsCount * RunData().SkillGradeCount(SkillId::ShortGunBullets);
    // The first volley gets the odd pellet: 5 split into 3 and 2, and with one grade of the skill
    // 7 split into 4 and 3.
    for (const int count : std::array{pellets - pellets / 2, pellets / 2}) {
        // Muzzle and aim are read anew for each volley, as the hero may have turned. If the target
        // has gone since, the pellets fly straight out of the muzzle.
        const Ref<SceneObject> muzzle = shot.FirePoint();
        const Vector3 aimPoint =
            target.Get() ? shot.AimPoint() : muzzle->Position() + muzzle->Forward() * BulletVisualRange;
        for (int shotId = 0; shotId < count; ++shotId)
            MakeShot(shotId, count, aimPoint, shot);
        co_await Seconds(VolleyInterval);
    }
}

/// The first pellet flies straight. The others go left and right in turn, each a step further out.
void ShortGun::MakeShot(int shotId, int shotsCount, Vector3 aimPoint, const Shot& shot) const {
    const Vector3 start = shot.FirePoint()->Position();
    // A share of the accuracy, added sideways at the end of the path: in a volley of three the
    // shares are 0, -1/3 and 2/3. With an accuracy of 0.9 the pellets end in the middle, 0.3 m to
    // the left and 0.6 m to the right.
    const float fan = static_cast<float>(shotId % 2 == 0 ? shotId : -shotId) / static_cast<float>(shotsCount);
    const Vector3 path = Normalized(aimPoint - start) * (shot.Range() * PelletReach) +
                         shot.Hero->Object().Right() * (shot.Accuracy() * fan);
    if (RicochetsOffWall(shot, start, path, aimPoint, BulletSpeed))
        return;

    const int pierce = StartTargetsCount + GradeTargetsCount * RunData().SkillGradeCount(SkillId::ShortGunTargets);
    bool hasHit = false;
    // Each enemy on the line gets a tracer of its own; `|=` does not stop at the first success.
    // The tracers are silent, so a pellet through three enemies is heard once, as it is fired.
    for (const CastHit& hit : Physics::CastRay(start, path, Length(path), Visuals().EnemyLayerMask, pierce))
        hasHit |= SendTracer(shot, start, hit, std::nullopt, false);
    if (hasHit)
        PlayHitSound();
    else
        CreateBullet(path, BulletSpeed, start);
}

DamageType Sniper::GetDamageType(const IZombie& zombie) const {
    return Distance2ToLeader(zombie) < SniperHeadOffDistance2 ? DamageType::Brutal : DamageType::Default;
}

void Sniper::Shoot(const Shot& shot) const {
    const Vector3 start = shot.FirePoint()->Position();
    const float reach = shot.Range() * SniperReach;
    const Vector3 direction = Normalized(shot.Scattered(reach));
    // Shares its skill with the shotgun's piercing, but starts at 2 enemies and adds 2 a grade:
    // one grade makes 4.
    const int pierce = StartTargetsCount + GradeTargetsCount * RunData().SkillGradeCount(SkillId::ShortGunTargets);
    const std::vector<CastHit> hits = SweepEnemies(start, direction, reach, pierce);

    CreateBullet(direction * BulletVisualRange, BulletSpeed, start);
    CreateGunFire(*shot.FirePoint());
    CreateShell(*shot.GunPoint);
    Feedback::Pulse(Haptic::MediumImpact);
    SoundManager::PlaySound(SoundType::ShotEcho, EchoDelay);
    if (hits.empty()) {
        ShowMiss(shot);
        PlayMissSound();
        return;
    }

    PlayHitSound();
    // Each enemy has a delay of its own: a flight of 0.25 s deals the hit after 0.15 s.
    for (const CastHit& hit : hits)
        HitLater(shot, Enemy::Of(*hit.Collider), BulletFlyTime(hit.Point, start) - SniperLead, [=, this](Enemy& enemy) {
            CreateBulletHitEffect(hit.Point, shot.HeroForward());
            ShootEnemy(enemy, hit.Point, shot, shot.HeroForward());
        });
}

} // namespace game

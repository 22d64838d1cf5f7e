/*
 * Settles each slow shot with rays at the moment of firing, then launches a projectile to act out
 * the result. The shared step tests for a wall, then for an enemy, and otherwise shows a miss.
 * Only an enemy hit reaches the gun's own Send, which packs the damage into a callback and hands
 * it to the projectile.
 */
#include "game/hero/guns/launchers.h"

#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/bullet.h"
#include "game/level/enemies/enemy.h"
#include "game/skills/counter_skills.h"

namespace game {
namespace {

constexpr float BoltStickTime = 5;

} // namespace

REGISTER_CLASS(SawLauncher);
REGISTER_CLASS(Arbalest);

void Launcher::Shoot(const Shot& shot) const {
    const Vector3 start = shot.FirePoint()->Position();
    const Vector3 path = shot.Scattered(shot.Range()) + Vector::Up * (shot.AimPoint().y - start.y);
    PlayFireSound();
    // This must come before the enemy ray, which is masked to enemies and would pass through
    // walls. A ricochet has already launched its own bullet, so nothing is left to do.
    if (RicochetsOffWall(shot, start, path, shot.AimPoint(), _speed))
        return;

    // The ray may meet another enemy than the target; whoever it meets is the one hit.
    const auto hit = Physics::CastRay(start, path, Length(path), Visuals().EnemyLayerMask);
    if (const Ref<Enemy> enemy = hit ? Enemy::Of(*hit->Collider) : nullptr)
        return Send(TakeBullet(start, path), enemy, *hit, shot);
    ShowMiss(shot);
    CreateBullet(Normalized(path) * BulletVisualRange, _speed, start);
}

DamageType SawLauncher::GetDamageType(const IZombie&) const {
    return DrawBladeDamage();
}

void SawLauncher::Send(Ref<Bullet> projectile, Ref<Enemy> enemy, const CastHit&, const Shot& shot) const {
    // The callback runs after this call has ended, so it copies the shot. It holds the gun by bare
    // pointer, so the gun must outlive the flight.
    const auto cut = [this, shot](Ref<Enemy> struck) {
        ShootEnemy(*struck, struck->Collider()->Position(), shot, shot.HeroForward());
        PlayHitSound();
    };
    const int bounces = RunData().SkillGradeCount(SkillId::SawTargetsCount);
    // The whole chain is fixed at launch, from where the enemies stand now.
    projectile->Set(NextEnemies(enemy, bounces, shot.Range() * shot.Range()), _speed, {shot.Hero, cut});
}

std::vector<Ref<Enemy>> SawLauncher::NextEnemies(Ref<Enemy> startEnemy, int count, float dist2) {
    std::vector<Ref<Enemy>> chain{startEnemy};
    for (int i = 0; i < count; ++i) {
        const Ref<Enemy> next = NextEnemy(chain, dist2);
        if (!next)
            break;
        chain.push_back(next);
    }
    return chain;
}

Ref<Enemy> SawLauncher::NextEnemy(const std::vector<Ref<Enemy>>& currentTargets, float dist2) {
    const Vector3 from = currentTargets.back()->Position();
    Ref<Enemy> nearest;
    for (const Ref<Enemy>& enemy : Enemy::Enemys()) {
        // `dist2` starts as the limit and shrinks to the best distance so far. The wall ray comes
        // last, so it is cast only for enemies that pass the cheaper tests.
        const float distance2 = SquaredDistance(enemy->Position(), from);
        if (distance2 < dist2 && !enemy->IsDead() && std::ranges::count(currentTargets, enemy) == 0 &&
            !IsWall(from, enemy->Position())) {
            nearest = enemy;
            dist2 = distance2;
        }
    }
    return nearest;
}

/// The line rises from 1 m to 2 m.
bool SawLauncher::IsWall(Vector3 from, Vector3 to) {
    const Vector3 line = to - from + Vector::Up;
    return Physics::CastRay(from + Vector::Up, line, Length(line), Visuals().WallsLayerMask).has_value();
}

void Arbalest::Send(Ref<Bullet> projectile, Ref<Enemy> enemy, const CastHit& hit, const Shot& shot) const {
    // The enemy's life is noted at launch and asked for again on arrival, so a bolt whose enemy
    // has gone deals no damage.
    const auto stick = [=, this, life = EnemyLife(enemy)] {
        if (!life.Get())
            return projectile->Object().SetActive(false); // The pool gets it back when its time is up.
        projectile->Object().SetParent(hit.Collider->Object());
        ShootEnemy(*enemy, hit.Point, shot, shot.HeroForward());
        PlayHitSound();
    };
    projectile->Set(hit.Point, _speed, BoltStickTime, {shot.Hero, stick});
}

DamageType DrawBladeDamage() {
    // Each call draws afresh, so two calls for one hit may disagree.
    const float chance = SawHeadOffChanceSkill::HeadOffChance(RunData().SkillGradeCount(SkillId::SawHeadOffChance));
    return Random::Value() < chance ? DamageType::Saw : DamageType::Default;
}

} // namespace game

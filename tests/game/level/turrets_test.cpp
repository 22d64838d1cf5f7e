/*
 * Places turrets from a YAML template at a site away from the hero and reads their work from the
 * health that dummy enemies lose, then follows drones through their arrival, replacement and
 * departure. Time moves only through Run, so the waits in each test are tied to the rates in the
 * template and to the order in which targets are added or removed.
 */
#include "engine/scene/world.h"
#include "game/level/drones/drone.h"
#include "game/level/turrets/turret.h"
#include "support/game/skill_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// Also a fmt pattern: the first hole names the turret component, the second its ammunition, and
// doubled braces stand for literal ones.
constexpr std::string_view PlacedTurret = R"(
{}:
  _yRotator: Head
  _xRotator: Head/Barrel
  _firePoint: Head/Barrel
  _shellPoint: Head/Barrel
  _shell: templates/projectiles/shell_rifle
  _bullet: templates/projectiles/tracer
  _bulletSpeed: 100
  _damage: 100
  _range: 8
  _rotationSpeed: 360
  _rateOfFire: 0.15
  _reloadingTime: 1.05
  _ammoPerShoot: 3
  _ammo: {}
children:
  Head: {{position: [0, 1, 0], children: {{Barrel: {{}}}}}}
)";

class Turrets : public SkillTest {
protected:
    /// Out of the hero's way.
    const Vector3 Site{-15, 0, 0};

    void SetUp() override {
        StartLevel();
        Disarm();
    }

    // Kind and ammunition form the path, as in templates/Turret4, so turrets with different loads
    // do not share a template or its pooled objects.
    Ref<Turret> Place(std::string_view kind, int ammo) {
        const std::string path = fmt::format("templates/{}{}", kind, ammo);
        WriteContent(path + ".yaml", fmt::format(PlacedTurret, kind, ammo));
        return Pool::Get(Template<Turret>(path), Site);
    }

    // The default health outlasts the damage dealt here, so Loss can add up hits without the dummy
    // dying.
    Ref<Enemy> AddDummy(Vector3 offset, int health = 10000) {
        const Ref<Enemy> dummy = SpawnEnemy(EnemyTypeId::GunTestSmall, Site + offset);
        dummy->HealthBar()->SetHealth(health);
        return dummy;
    }

    static int Loss(Ref<Enemy> enemy) { return enemy->HealthBar()->MaxHp() - enemy->HealthBar()->Hp(); }
};

TEST_F(Turrets, FireBurstsAtTheNearestEnemyInSight) {
    // The wall stands between the turret and the dummy 3 away, which leaves the one at 5 as the
    // nearest in sight, ahead of the one at 6.
    AddWall(Site + Vector3(0, 0, 2), {3, 0.5f});
    const std::array dummies{AddDummy({0, 0, 3}), AddDummy({6, 0, 0}), AddDummy({0, 0, -5})};
    const auto losses = [&] { return std::array{Loss(dummies[0]), Loss(dummies[1]), Loss(dummies[2])}; };
    Place("Turret", -1);

    // A burst takes 1.3 s at the first level, and the first is due that long after the target is chosen.
    Run(1.4f);
    EXPECT_THAT(losses(), ElementsAre(0, 0, 0));
    Run(1);
    EXPECT_THAT(losses(), ElementsAre(0, 0, 3 * 112));

    // At 9 the target is outside the range of 8, so the next burst of three goes to the dummy at
    // 6.
    dummies[2]->Object().SetPosition(Site + Vector3(0, 0, -9));
    Run(2.3f);
    EXPECT_THAT(losses(), ElementsAre(0, 3 * 112, 3 * 112));
}

TEST_F(Turrets, AnEmptyOneBlowsUpAndComesBackLoaded) {
    // The second round takes a turret from the same template after the first has blown up, and
    // must again get four shots out of it.
    for (int life = 0; life < 2; ++life) {
        const Ref<Enemy> dummy = AddDummy({0, 0, 3});
        const Ref<Turret> turret = Place("Turret", 4);
        Run(7);
        EXPECT_EQ(Loss(dummy), 4 * 112);
        EXPECT_TRUE(turret->IsRunning());
        Run(2.5f);
        // The explosion adds 500 to the four hits, as the dummy stands within its reach.
        EXPECT_EQ(Loss(dummy), 4 * 112 + 500);
        EXPECT_FALSE(turret->IsRunning());
        dummy->ReturnToPool();
    }
}

TEST_F(Turrets, TheLaserTakesANewTargetAfterChargingAndCountsItsKillOnce) {
    const Ref<Enemy> first = AddDummy({0, 0, 3});
    // With 100 health this one dies to the laser, while the first survives until it is removed by
    // hand.
    const Ref<Enemy> second = AddDummy({4, 0, 0}, 100);
    const auto& deaths = Hear<EventEnemyDeath>();
    Place("MegaTurret", -1);
    Run(1.9f);
    first->ReturnToPool();
    Run(0.6f);
    EXPECT_FALSE(second->IsRunning());
    // More time with the dead target would bring out a second death event or a second counted
    // kill.
    Run(3);
    EXPECT_EQ(deaths.size(), 1);
    EXPECT_EQ(RunData().TotalKills(), 1);
}

TEST_F(Turrets, ARocketOutlivesItsTurretAndABurstItsTarget) {
    const Ref<Enemy> target = AddDummy({0, 0, 3});
    const Ref<Enemy> bystander = AddDummy({0, 0, 3.5f});
    const Ref<Turret> turret = Place("RocketTurret", -1);
    Run(1.6f);
    // The target goes first and the turret a moment later, so the single hit on the bystander just
    // behind comes from a rocket that has lost both.
    target->ReturnToPool();
    Run(0.35f);
    turret->Object().Destroy();
    Run(2);
    EXPECT_EQ(Loss(bystander), 112);
}

using Drones = SkillTest;

TEST_F(Drones, FollowTheHeroAndGiveWayToAStrongerOne) {
    SetStartSkills({{SkillId::CreateGunDrone}});
    StartLevel();
    const Ref<Drone> first = World::Find<Drone>();
    Steer({1, 0});
    Run(4);
    ReleaseStick();
    Run(2);
    EXPECT_GT(first->Position().x, 10);
    EXPECT_LT(Distance(first->Position(), Hero().Position()), 4);

    // The old drone climbs away while its replacement takes over: above 20 after 1.5 seconds,
    // destroyed by 2.1, when its Ref turns false.
    Choose(SkillId::CreateGunDrone);
    Run(1.5f);
    EXPECT_GT(first->Position().y, 20);
    Run(0.6f);
    EXPECT_FALSE(first);
    EXPECT_EQ(World::FindAll<Drone>().size(), 1);

    Manager().GetSkill(SkillId::CreateGunDrone)->DeGrade();
    Run(2.1f);
    EXPECT_FALSE(World::Find<Drone>());
}

TEST_F(Drones, LeaveWhenTheRunIsWonOrLost) {
    StartLevel();
    // The unary plus turns both lambdas into plain function pointers, giving the list one element
    // type.
    for (const auto end : {+[] { Broadcast(EventLevelEnded{}); }, +[] { Broadcast(EventPlayerDeath{}); }}) {
        Choose(SkillId::CreateBombDrone);
        Run(0.5f);
        end();
        Run(2.1f);
        EXPECT_FALSE(World::Find<Drone>());
    }
}

} // namespace
} // namespace game

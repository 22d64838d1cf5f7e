/*
 * Checks how the shooter picks targets, spends ammunition, reloads and changes guns, and how the
 * aim ring follows it. Dummies are placed relative to the gun's own range, so the checks survive a
 * change of balance. Most results come from the gun's update as time runs, and events heard along
 * the way show how many shots, reloads and changes took place.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/hero/guns/aim_ring.h"
#include "support/game/gun_test.h"

namespace game {
namespace {

using ShooterTest = GunTest;

TEST_F(ShooterTest, FacesTheNearestEnemyInSightButHoldsFireUntilItIsInRange) {
    StartWithBare(GunId::Pistol);
    AddWall({0, 0, 2}, {2, 0.3f});
    Dummy({0, 0, 3});
    Dummy({-Gun().Range() - 0.8f, 0, 0});
    // The nearest dummy of all is behind the wall. Of the two in sight, this one is 0.4 m out of
    // range and the other 0.8 m, so it is faced but not fired at.
    const Ref<Enemy> nearest = Dummy({Gun().Range() + 0.4f, 0, 0});
    Run(1);
    EXPECT_EQ(Gun().Target(), nearest);
    EXPECT_LT(Angle(Hero().Object().Forward(), Vector::Right), 5);
    EXPECT_EQ(Gun().AmmoLeft(), Gun().MaxAmmo());

    nearest->Object().SetPosition({Gun().Range() - 0.4f, 0, 0});
    Run(0.3f);
    EXPECT_LT(Gun().AmmoLeft(), Gun().MaxAmmo());
}

TEST_F(ShooterTest, TheStickChoosesTheTargetOfAMeleeWeapon) {
    StartWithBare(GunId::Bat);
    // An empty magazine keeps the bat from striking right away, leaving just its choice of target
    // to observe.
    Gun().SetAmmoLeft(0);
    const Ref<Enemy> near = Dummy({-1.5f, 0, 0});
    const Ref<Enemy> far = Dummy({3, 0, 0});
    Run(0.15f);
    EXPECT_EQ(Gun().Target(), near);
    Steer({0.3f, 0});
    Run(0.15f);
    EXPECT_EQ(Gun().Target(), far);
}

TEST_F(ShooterTest, AnEmptyGunGivesWayToTheNextAndTheLastReloadsThemAll) {
    StartWith({GunId::Revolver, GunId::DoubleBarrel});
    const auto& changes = Hear<EventGunChanged>();
    const auto& reloads = Hear<EventPlayerReload>();
    Dummy({0, 0, 3});
    // The first reload event comes when the last gun runs dry; emptying the revolver merely
    // brought up the next gun.
    ASSERT_TRUE(RunUntil([&] { return !reloads.empty(); }));
    const float start = Time::Now();
    EXPECT_EQ(Gun().GunId(), GunId::DoubleBarrel);
    EXPECT_TRUE(Gun().IsAllReloading());
    const float reloadTime = Gun().ReloadingTime(GunId::DoubleBarrel);

    ASSERT_TRUE(RunUntil([&] { return reloads.back().Ended; }));
    // All guns are ready after the reload time of the one in hand, although the first event names
    // the revolver.
    EXPECT_NEAR(Time::Now() - start, reloadTime, 0.05f);
    EXPECT_EQ(reloads.front().GunId, GunId::Revolver);
    // One change to the double barrel when the revolver was empty, and one back after the reload.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(Gun().GunId(), GunId::Revolver);
    EXPECT_FALSE(Gun().IsReloading(GunId::Revolver) || Gun().IsReloading(GunId::DoubleBarrel));
}

TEST_F(ShooterTest, ASwitchThatEndedWhileItWasDisabledIsMadeAgain) {
    StartWith({GunId::Pistol, GunId::AK});
    Gun().ChangeGun(GunId::AK);
    Gun().SetEnabled(false);
    Run(1);
    // The change cannot finish while the shooter is disabled, but the request is kept and carried
    // out once it is enabled.
    EXPECT_EQ(Gun().GunId(), GunId::Pistol);
    Gun().SetEnabled(true);
    Run(1);
    EXPECT_EQ(Gun().GunId(), GunId::AK);
}

TEST_F(ShooterTest, ARateBonusQuickensShotsAndMakesThemFree) {
    StartWithBare(GunId::Revolver);
    const auto& shots = Hear<EventPlayerFireBullet>();
    Gun().SetRateBonus(2);
    Dummy({0, 0, 3});
    Run(Gun().FireRate() * 4);
    // FireRate() is the time between shots without the bonus. Four such intervals at double speed
    // make about 8 shots; 7 leaves room for the delay before the first.
    EXPECT_GE(shots.size(), 7);
    EXPECT_EQ(Gun().AmmoLeft(), Gun().MaxAmmo());
}

TEST_F(ShooterTest, DoubleShotsNeverOverdrawTheMagazine) {
    StartWithBare(GunId::SubMGun);
    Grade(SkillId::DoubleShotChance, RunData().GradeMaxCount());
    const auto& shots = Hear<EventPlayerFireBullet>();
    const auto& reloads = Hear<EventPlayerReload>();
    Dummy({0, 0, 3});
    FireOnce();
    Run(0.5f);
    EXPECT_EQ(shots.size(), 2);

    Gun().SetAmmoLeft(4);
    Gun().SetEnabled(true);
    Run(1);
    EXPECT_EQ(Gun().AmmoLeft(), 0);
    // The end of a reload is an event too, so this second must be shorter than the reload.
    // Ammunition stops at exactly 0 and one reload starts, even though shots come in pairs.
    EXPECT_EQ(reloads.size(), 1);
}

TEST_F(ShooterTest, TheAimRingFollowsTheHeroAndTheRangeOfItsGun) {
    Carry({GunId::Bat, GunId::Snipre});
    StartLevel();
    const Ref<AimRingBehavior> ring = World::Find<AimRingBehavior>();
    // The mesh is fetched at each call, and its first vertex lies on the ring, so its distance
    // from the centre is the radius.
    const auto radius = [&] { return Length(ring->GetComponent<MeshRenderer>()->GetMesh()->Vertices()[0].Position); };
    EXPECT_NEAR(radius(), Gun().Range(), 0.2f);

    Gun().ChangeGun(GunId::Snipre);
    Steer({1, 0});
    Run(1);
    EXPECT_EQ(Gun().GunId(), GunId::Snipre);
    EXPECT_NEAR(radius(), Gun().Range(), 0.2f);
    EXPECT_LT(Distance(ring->Position(), Hero().Position()), 0.2f);
}

} // namespace
} // namespace game

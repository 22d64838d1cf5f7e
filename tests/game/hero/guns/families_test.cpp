/*
 * Checks what sets the gun families apart: how many enemies a shot passes through, what walls
 * stop, which damage type a hit has, and how saws, bolts, thrown weapons, disintegrators and
 * blades behave. A test equips a gun, places dummies around the hero, fires once and runs time
 * before reading the damage. Placement matters throughout, because the gun picks its own target by
 * distance and sight.
 */
#include "engine/audio/audio_channel.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/data/visual_data_manager.h"
#include "game/hero/control/player_movement.h"
#include "game/hero/effects/particle_system_pool_object.h"
#include "game/hero/guns/grenades.h"
#include "game/hero/guns/shootable.h"
#include "game/hero/projectiles/bullet.h"
#include "support/game/gun_test.h"

namespace game {
namespace {

using GunFamilies = GunTest;

/// One shot at a file of seven dummies, and how many of them it hurts.
struct Piercing {
    GunId Gun;
    // The skill to be graded before the shot; it need not be one that affects the gun.
    SkillId Skill;
    int Grades;
    int Hurt;
};

class GunPiercing : public GunTest, public testing::WithParamInterface<Piercing> {};

// Grading ShortGunTargets leaves the AK at one enemy, while two grades take the shotgun from 1 to
// 3. The sniper reaches twice the shotgun's count, 2 and 6. Test names join gun and grades, so two
// rows may not share both, even with different skills.
INSTANTIATE_TEST_SUITE_P(, GunPiercing,
                         testing::Values(Piercing{GunId::AK, SkillId::ShortGunTargets, 2, 1},
                                         Piercing{GunId::ShortGun, SkillId::ShortGunTargets, 0, 1},
                                         Piercing{GunId::ShortGun, SkillId::ShortGunTargets, 2, 3},
                                         Piercing{GunId::Snipre, SkillId::ShortGunTargets, 0, 2},
                                         Piercing{GunId::Snipre, SkillId::ShortGunTargets, 2, 6},
                                         Piercing{GunId::GausGun, SkillId::ShortGunTargets, 0, 7},
                                         Piercing{GunId::FlameThrower, SkillId::ShortGunTargets, 0, 4},
                                         Piercing{GunId::Saw, SkillId::SawTargetsCount, 0, 1},
                                         Piercing{GunId::Saw, SkillId::SawTargetsCount, 2, 3}),
                         [](const auto& row) { return fmt::format("{}{}", row.param.Gun, row.param.Grades); });

TEST_P(GunPiercing, ReachesSoManyEnemies) {
    StartWithBare(GetParam().Gun);
    Grade(GetParam().Skill, GetParam().Grades);
    std::vector<Ref<Enemy>> file;
    // Runs from 3 to 9 in steps of one metre, which makes seven dummies; a Hurt of 7 means the
    // whole file.
    for (float z = 3; z < 10; ++z) {
        file.push_back(Dummy({0, 0, z}));
        // Wider and taller targets keep a shot from missing sideways, while their unchanged depth
        // keeps the spacing along the file.
        file.back()->Collider()->Object().SetLocalScale({2, 2, 1});
    }
    FireOnce();
    Run(1);
    EXPECT_EQ(std::ranges::count_if(file, [](Ref<Enemy> dummy) { return DamageTo(dummy) > 0; }), GetParam().Hurt);
}

struct LowWall : GunFamilies, testing::WithParamInterface<GunId> {};

TEST_P(LowWall, DoesNotHideTheTargetButStopsAllButTheSniper) {
    StartWithBare(GetParam());
    // The box is centred at 0.9 and 1.8 high, so it stands on the ground and ends at 1.8. The gun
    // must still see its target over it, or no shot would be fired.
    Spawn("{layer: Walls, position: [0, 0.9, 3], BoxCollider: {_size: [6, 1.8, 0.2]}}");
    const Ref<Enemy> dummy = Dummy({0, 0, 4});
    FireOnce();
    Run(0.5f);
    EXPECT_EQ(DamageTo(dummy) > 0, GetParam() == GunId::Snipre);
}

INSTANTIATE_TEST_SUITE_P(, LowWall,
                         testing::Values(GunId::Pistol, GunId::AK, GunId::ShortGun, GunId::Saw, GunId::Arbalest,
                                         GunId::Snipre),
                         [](const auto& test) { return EnumName(test.param); });

TEST_F(GunFamilies, HeadsComeOffAtCloseQuartersOrByTheBlade) {
    StartWithBare(GunId::Pistol);
    // The grades are high enough that the expected types do not hang on a roll of chance.
    Grade(SkillId::ShortGunHeadOffChance, 10);
    Grade(SkillId::SawHeadOffChance, 50);
    const Ref<Enemy> dummy = Dummy(Vector::Forward);
    using enum DamageType;
    // Pairs of distances enclose a limit: the pistol's lies between 1.9 and 2.1, the sniper's
    // between 2.4 and 2.5. The AK has none even at one metre, and the saw and the axe cut at any
    // distance listed.
    const std::tuple<GunId, float, DamageType> cases[] = {
        {GunId::Pistol, 1.9f, Brutal}, {GunId::Pistol, 2.1f, Default}, {GunId::ShortGun, 1.9f, Brutal},
        {GunId::Snipre, 2.4f, Brutal}, {GunId::Snipre, 2.5f, Default}, {GunId::AK, 1, Default},
        {GunId::Saw, 7, Saw},          {GunId::Axe, 3, Saw},           {GunId::FlameThrower, 3, Flame}};
    for (const auto& [gun, distance, type] : cases) {
        dummy->Object().SetPosition({0, 0, distance});
        // Each gun's script is asked directly, without a shot, so the pistol can stay in hand
        // throughout.
        EXPECT_EQ(Visuals().Gun(gun)->FireScript->GetDamageType(*dummy), type) << EnumName(gun) << " " << distance;
    }
}

TEST_F(GunFamilies, ASawBouncesToTheNearestInSightAndNeverBack) {
    StartWithBare(GunId::Saw);
    Grade(SkillId::SawTargetsCount, 5);
    // A long thin wall at x = -1 separates the hidden dummy from the others. That dummy is 2 m
    // from the first and the second about 4.1 m, so a saw that ignored walls would choose the
    // hidden one.
    AddWall({-1, 0, 4}, {0.2f, 30});
    const Ref<Enemy> first = Dummy({0, 0, 3});
    const Ref<Enemy> hidden = Dummy({-2, 0, 3});
    const Ref<Enemy> second = Dummy({4, 0, 4});
    // Half a metre more than the range away from the second dummy, where the last bounce would
    // have to start.
    const Ref<Enemy> tooFar = Dummy({4, 0, 4.5f + Gun().Range()});
    FireOnce();
    Run(3);
    // Exactly one hit each: with five grades there are bounces to spare, yet none returns to an
    // enemy already struck.
    EXPECT_EQ(DamageTo(first), Param(GunParameterId::Damage));
    EXPECT_EQ(DamageTo(second), Param(GunParameterId::Damage));
    EXPECT_EQ(DamageTo(hidden) + DamageTo(tooFar), 0);
    EXPECT_THAT(Bullet::PickUps(), testing::IsEmpty());
}

TEST_F(GunFamilies, ABoltSticksInItsEnemyForAWhile) {
    StartWithBare(GunId::Arbalest);
    const Ref<Enemy> dummy = Dummy({0, 0, 4});
    FireOnce();
    Run(4);
    EXPECT_TRUE(dummy->Object().GetComponentInChildren<Bullet>());
    Run(2);
    // Inactive objects are searched too, so a bolt merely hidden inside the enemy would fail.
    EXPECT_FALSE(dummy->Object().GetComponentInChildren<Bullet>(Search::IncludeInactive));
}

class Thrown : public GunTest, public testing::WithParamInterface<GunId> {};

INSTANTIATE_TEST_SUITE_P(, Thrown, testing::Values(GunId::Grenade, GunId::FlashGrenade, GunId::Rocket),
                         [](const auto& gun) { return EnumName(gun.param); });

/// None of the three names a fire sound, so each keeps the default one, which a throw never plays: it leaves the hand
/// in silence and shows nothing, and its effect and sound are those of the landing.
TEST_P(Thrown, LeavesTheHandInSilenceAndBangsWhereItLands) {
    StartWithBare(GetParam());
    int sounds = 0;
    AudioChannel::PlayedOnce().Add(Forever(), [&](const Asset<AudioClip>&) { ++sounds; });
    const auto effectsNear = [](Vector3 point) {
        return std::ranges::count_if(World::FindAll<ParticleSystemPoolObject>(), [point](const auto& effect) {
            // The hero and the landing spot are 4 m apart, so the two circles of 1.5 m cannot
            // count the same effect.
            return Distance(effect->Position(), point) < 1.5f;
        });
    };
    const Vector3 spot{0, 0, 4};
    Dummy(spot);
    FireOnce();
    Step();
    EXPECT_EQ(sounds, 0);
    EXPECT_EQ(effectsNear(Hero().Position()), 0);
    // Waits out the flight and a little more, since the bang comes with the landing.
    Run(Grenade::FlyTime + 0.2f);
    EXPECT_GT(sounds, 0);
    EXPECT_GT(effectsNear(spot), 0);
}

TEST_F(GunFamilies, TheDisintegratorRemovesOnlyWhatItKills) {
    StartWithBare(GunId::Disintegrator);
    const auto& deaths = Hear<EventEnemyDeath>();
    const Ref<Enemy> own = Dummy({0, 0, 4}, 1);
    FireOnce();
    Run(0.3f);
    EXPECT_FALSE(own->Object().IsActive());

    const Ref<Enemy> taken = Dummy({0, 0, 4}, 1);
    FireOnce();
    // Something else kills the dummy after the shot is fired but before it strikes. The body must
    // then remain for an ordinary death.
    taken->HealthBar()->MakeDamage(1);
    Run(0.3f);
    EXPECT_TRUE(taken->Object().IsActive());
    Run(5);
    // One death for each dummy: the late strike does not kill the second one again.
    EXPECT_EQ(deaths.size(), 2);
}

TEST_F(GunFamilies, ABladeDashesInSweepsAheadAndGivesTheLivingTheirLegsBack) {
    StartWithBare(GunId::Katana);
    const Ref<Enemy> target = Dummy({0, 0, 3});
    const Ref<Enemy> beside = Dummy({1.4f, 0, 3.2f});
    const Ref<Enemy> beyond = Dummy({0, 0, 5});
    FireOnce();
    EXPECT_FALSE(Hero().Movement()->IsEnabled());
    Run(0.8f);
    EXPECT_TRUE(Hero().Movement()->IsEnabled());
    // The dash stops about 1.7 m short of the target. From there the sweep also reaches the dummy
    // beside it, but not the one 3.7 m ahead.
    EXPECT_NEAR(Hero().Position().z, 1.3f, 0.1f);
    EXPECT_TRUE(DamageTo(target) > 0 && DamageTo(beside) > 0);
    EXPECT_EQ(DamageTo(beyond), 0);

    FireOnce();
    // The hero dies in the middle of the dash, whose end would otherwise switch movement back on.
    Hero().SetDamage(DummyHealth);
    Broadcast(EventPlayerDeath());
    Run(5);
    // Without a final death the check below would prove nothing, so the test stops here if the
    // hero still lives.
    ASSERT_TRUE(Hero().IsFinallyDead());
    EXPECT_FALSE(Hero().Movement()->IsEnabled());
}

} // namespace
} // namespace game

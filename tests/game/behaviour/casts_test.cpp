/*
 * Casts effects on enemies that stand still and checks health, position, state and speed after set
 * times. A cast goes to an enemy through its Caster, and area commands are executed and find their
 * own targets. Nothing takes effect until frames are stepped, at 60 a second, so the times checked
 * lie a little before or after the expected moment. Every dummy starts with 1000 health, which
 * makes shares of it easy to read.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "game/behaviour/behaviour_test.h"

namespace game {
namespace {

using CastsTest = BehaviourTest;

SetDamage Hit(int damage) {
    return SetDamage(Constant(damage));
}

TEST_F(CastsTest, EachCastDealsItsDamageOnTime) {
    struct Case {
        std::string_view Name;
        CopyableCast Cast;
        std::vector<std::pair<float, int>> LostBy; ///< Seconds after the cast, and the damage taken by then.
    };
    // A burn tick costs 5 * 0.5 = 2.5, taken as 2, or 7 * 0.5 = 3.5, taken as 4, as rounding
    // halves to even gives; three seconds hold six ticks, 12 in all. A poison share is rounded up,
    // 20.1 to 21, and is at least 5 even where 0.1 percent would be 1.
    const Case cases[] = {
        {"burn", FireBurnCast(0.5f, 5, 3), {{0.05f, 2}, {0.45f, 2}, {0.6f, 4}, {5, 12}}},
        {"burn rounding up", FireBurnCast(0.5f, 7, 3), {{0.05f, 4}}},
        {"poison",
         CastWithInterval(
             CastAll(ShowEffectCast(EffectTypeId::PoisonSplash), SetPercentDamage(0.0201f, DamageType::Poison)), 3, 1),
         {{0.1f, 21}, {0.9f, 21}, {1.1f, 42}, {5, 63}}},
        {"least share", SetPercentDamage(0.001f, DamageType::Poison), {{0.1f, 5}}},
        {"delay", CastWithDelay(Hit(9), 1), {{0.95f, 0}, {1.1f, 9}}},
        {"line", CastInLine(Hit(1), CreateGroundBlood(), Hit(10)), {{2 / 60.0f, 1}, {3 / 60.0f, 11}}},
        {"bomb", ExplosionWithDelay(50, 2.5f, 0.6f, 0), {{1, 0}, {1.3f, 50}}},
        {"no chance", ChanceToCast(Hit(9), 0, false), {{0.1f, 0}}},
    };
    for (const Case& test : cases) {
        // One template serves two enemies in turn.
        for (int use = 0; use < 2; ++use) {
            const Ref<Enemy> enemy = Dummy({0, 0, 10});
            // Casting a copy keeps the template unused; if running a copy changed anything in it,
            // the second enemy's numbers would differ.
            enemy->Caster().Cast(test.Cast->Copy());
            float passed = 0;
            for (const auto& [seconds, lost] : test.LostBy) {
                // The times count from the cast, so only the difference to the last one is
                // stepped: from 0.05 to 0.45 seconds is 24 frames.
                Step(RoundToInt((seconds - std::exchange(passed, seconds)) * 60));
                EXPECT_EQ(Lost(enemy), lost) << test.Name << " at " << seconds;
            }
            enemy->ReturnToPool();
        }
    }
}

TEST_F(CastsTest, ASecondCastOfAKindProlongsTheFirstAtItsOldStrengthOrIsLost) {
    const Ref<Enemy> enemy = Dummy({0, 0, 10});
    enemy->Caster().Cast(Slow(0.3f, 1));
    enemy->Caster().Cast(CastWithDelay(Hit(1), 1));
    Run(0.8f);
    // The first slow would end at 1 second. This one keeps it going at 0.3, not 0.9, so the speed
    // is still 0.7 at 1.6 seconds.
    enemy->Caster().Cast(Slow(0.9f, 5));
    enemy->Caster().Cast(CastWithDelay(Hit(10), 0));
    // The false keeps this cast apart from the delayed one already running, so its 100 lands
    // beside the first 1, while the 10 above is lost.
    enemy->Caster().Cast(CastWithDelay(Hit(100), 0.5f), false);
    Run(0.8f);
    EXPECT_FLOAT_EQ(enemy->SpeedMultiplier(), 0.7f);
    EXPECT_EQ(Lost(enemy), 101);

    // The slow ends by adding its 0.3 back to whatever the speed is by then, giving 2.3, and does
    // not restore a remembered value. It is over by 1.9 seconds, so the second cast's five seconds
    // were not taken on.
    enemy->SetSpeedMultiplier(2);
    Run(0.3f);
    EXPECT_FLOAT_EQ(enemy->SpeedMultiplier(), 2.3f);
}

TEST_F(CastsTest, TheChancesOfDifferentSkillsAllActOnOneHitButEachOnlyOnce) {
    const Ref<Enemy> enemy = Dummy({0, 0, 10});
    const ChanceToCast first(Hit(1), 1, true);
    const ChanceToCast second(Hit(10), 1, true);
    // The third cast is another copy of the first skill, and it must be recognised as such: 1 + 10
    // = 11, not 12.
    for (const ChanceToCast* skill : {&first, &second, &first})
        enemy->Caster().Cast(skill->Copy());
    Step(3);
    EXPECT_EQ(Lost(enemy), 11);
}

TEST_F(CastsTest, APushMovesAndHopsAndLeavesTheAgentAsItWasAndItsCopyDoesNotHop) {
    const Ref<Enemy> enemy = Dummy({0, 0, 10});
    enemy->Agent()->SetEnabled(false);
    const CopyableCast push = MoveDirection({2, 0, 0}, 0.5f, 1);
    // Half of the 0.5 seconds is the top of the hop. The agent was off before the push and must
    // not be switched on by its end.
    for (const auto& [cast, hop] : {std::pair(push, 1.0f), std::pair(push->Copy(), 0.0f)}) {
        const float x = enemy->Position().x;
        enemy->Caster().Cast(cast);
        Run(0.25f);
        EXPECT_NEAR(enemy->Model()->LocalPosition().y, hop, 0.02f);
        Run(0.5f);
        EXPECT_NEAR(enemy->Position().x - x, 2, 0.1f);
        EXPECT_EQ(enemy->Model()->LocalPosition().y, 0);
        EXPECT_FALSE(enemy->Agent()->IsEnabled());
    }

    enemy->Object().SetPosition({0, 0, 10});
    // Away from the hero at the origin: 10 + 3 = 13.
    enemy->Caster().Cast(MoveBackCast(Constant(3.0f), 1));
    Run(1.5f);
    EXPECT_NEAR(enemy->Position().z, 13, 0.1f);
}

TEST_F(CastsTest, ATurnIsSpreadOverItsTimeAndByTheBackOnlyChangesItsRate) {
    // Half of the second turns half of the 120 degrees and leaves 60; by the back only 30 are done
    // by then, leaving 90.
    for (const auto& [byBack, angleLeft] : {std::pair(false, 60.0f), std::pair(true, 90.0f)}) {
        const Ref<Enemy> enemy = Dummy({0, 0, byBack ? 10.0f : 15.0f});
        enemy->SetUrgentState(WaitState(9));
        const Vector3 toPoint = Euler(0, 120, 0) * enemy->Object().Forward();
        enemy->Caster().Cast(RotateToPoint(enemy->Position() + toPoint, 1, byBack));
        Run(0.5f);
        EXPECT_NEAR(Angle(enemy->Object().Forward(), toPoint), angleLeft, 5);
    }
}

TEST_F(CastsTest, AShotgunThrowsTheNearAndStaggersTheFar) {
    const Ref<Enemy> near = Dummy({1, 0, 0});
    const Ref<Enemy> far = Dummy({0, 0, 5});
    near->Caster().Cast(ShortGunShoot(4));
    far->Caster().Cast(ShortGunShoot(4));
    Run(0.4f);
    EXPECT_TRUE(IsIn<FallDown>(near));
    EXPECT_TRUE(IsIn<StunState>(far));
    Run(0.4f);
    EXPECT_NEAR(near->Position().x, 3.1f, 0.15f);
    EXPECT_TRUE(IsIn<StayState>(far));
}

TEST_F(CastsTest, AreasChooseTheirEnemiesByAgeDistanceAngleOrLine) {
    // Distances from the hero are about 4.5, 4, 4, 1.5, 3 and 9. The second stands 25 degrees off
    // his view, the third and fourth 60, and the fifth behind him.
    const Vector3 places[] = {{0, 0, 4.5f}, {1.69f, 0, 3.63f}, {-3.46f, 0, 2}, {1.3f, 0, 0.75f}, {0, 0, -3}, {0, 0, 9}};
    std::vector<Ref<Enemy>> enemies;
    for (const Vector3& place : places)
        enemies.push_back(Dummy(place));
    // A dead enemy nearer than all the others must not use up one of the two places of a counted
    // area.
    Kill(Dummy({-1, 0, 0}));
    Step();
    // Gives one digit per enemy, in the order of the places, and heals them so that the next area
    // starts afresh.
    auto reached = [&](LineCommand command) {
        command->Execute();
        Step(3);
        std::string marks;
        for (const Ref<Enemy>& enemy : enemies) {
            marks += std::to_string(Lost(enemy));
            enemy->HealthBar()->SetHealth(FullHealth);
        }
        return marks;
    };
    auto splash = [&] { enemies[1]->Caster().Cast(Splash(4, Hit(1), 2)); };

    // With a count of two, this area takes the oldest in reach, while the next one takes the
    // nearest. The sector of 30 degrees leaves out the enemy at 60 degrees and distance 4 but
    // takes the one at 1.5. The ray stops at the first enemy in its line.
    EXPECT_EQ(reached(CastAroundPlayer(Hit(1), Constant(5.0f), 2)), "110000");
    EXPECT_EQ(reached(CastInRange(HeroPosition(), 5, {Hit(1)}).SetCount(2)), "000110");
    EXPECT_EQ(reached(CastInSectorAroundPlayer(Hit(1), Constant(5.0f), 30)), "110100");
    EXPECT_EQ(reached(CastInRaycast(enemies[4]->Object(), Vector::Up * 0.5f, Hit(1), 99, 10)), "100000");
    EXPECT_EQ(reached(CallAction({Forever(), splash})), "110000");
}

TEST_F(CastsTest, ABlastThrowsByNearnessSparesItsSourceAndHurtsOnceIfAnotherFollowsAtOnce) {
    const auto& shakes = Hear<EventExplosion>();
    const Ref<Enemy> source = Dummy({0, 0, 10});
    const Ref<Enemy> near = Dummy({1, 0, 10});
    const Ref<Enemy> edge = Dummy({0, 0, 13});
    const Ref<Enemy> beyond = Dummy({-3.2f, 0, 10});
    Explosion blast(PositionOf(source->Object()), Constant(3.0f), Constant(40), 0.5f, source, 0.3f);

    blast.Execute();
    Run(0.35f);
    EXPECT_EQ(Lost(near), 0);
    Run(1);
    EXPECT_NEAR(near->Position().x, 2.5f, 0.1f);
    EXPECT_NEAR(edge->Position().z, 13.5f, 0.1f);
    EXPECT_EQ((std::array{Lost(source), Lost(near), Lost(edge), Lost(beyond)}), (std::array{0, 40, 40, 0}));
    EXPECT_EQ(shakes.size(), 1u);

    // The first blast threw it to 2.5, so it is put back close. Two blasts 0.2 seconds apart then
    // cost 40 together, not 80, on top of the earlier 40.
    near->Object().SetPosition({0.5f, 0, 10});
    blast.Execute();
    Run(0.2f);
    blast.Execute();
    Run(1);
    EXPECT_EQ(Lost(near), 80);
}

TEST_F(CastsTest, ACastThatPoolsItsEnemyEndsTheOthersOnceAndTheNextLifeStartsClean) {
    const Ref<Enemy> enemy = Dummy({0, 0, 10});
    enemy->Caster().Cast(CastWithDelay(Hit(5), 0.5f));
    enemy->Caster().Cast(Slow(0.5f, 9));
    enemy->Caster().Cast(FireBurnCast(0.5f, 10, 9));
    // The enemy goes back to the pool from inside its own cast, while the others are still
    // running.
    enemy->Caster().Cast(SetDamage([enemy] {
        enemy->ReturnToPool();
        return 0;
    }));
    Step();
    EXPECT_TRUE(Enemy::Enemys().empty());
    // Undoing the slow twice would give 1.5.
    EXPECT_EQ(enemy->SpeedMultiplier(), 1);
    EXPECT_TRUE(enemy->EffectsContainer()->Children().empty());

    // The hit due after 0.5 seconds belonged to the former life and must not land in this one.
    enemy->Object().SetActive(true);
    Run(1);
    EXPECT_EQ(Lost(enemy), 0);
}

} // namespace
} // namespace game

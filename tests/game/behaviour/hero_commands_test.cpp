/*
 * Checks the commands that act on the hero, or through the hero on enemies, in a running level. A
 * test typically hands a command to the hero, lets the engine run for a set time and then reads
 * lost health, positions, events or whether the hero can move. Many of the times and distances lie
 * just short of or just beyond a limit, so changing one can empty a check of its meaning. Lists of
 * events are asked for before the action that should fill them.
 */
#include "engine/navigation/navigation_agent.h"
#include "game/behaviour/behaviour_test.h"
#include "game/hero/control/player_movement.h"
#include "game/hero/enemy_parts/enemy_head.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/pickups/pick_up.h"

namespace game {
namespace {

using HeroCommandsTest = BehaviourTest;
using NoHeroTest = LevelTest;

constexpr float Lasting = 1e9f;

TEST_F(NoHeroTest, ASkillsCommandsCanBeBuiltAndDroppedBeforeThereIsAHero) {
    // Building these must not need a hero, and OnExit comes without an OnEnter, so it must find
    // nothing to undo.
    const LineCommand commands[] = {PlayerCastCommand(EmptyCommand()), HitBackEnemyPlayerCast(1, Constant(1)),
                                    PlayerRevenge(1, 1), PlayerRestoreDamage(1, 1, 1), FiverPlayer(2, 2, 1)};
    for (const LineCommand& command : commands)
        command->OnExit();
}

TEST_F(HeroCommandsTest, OverlappingChangesOfSpeedEachUndoTheirOwn) {
    Hero().AddCommand(ChangePlayerSpeed(0.5f, 1));
    Hero().AddCommand(ChangePlayerSpeed(0.5f, 2));
    Hero().AddCommand(FiverPlayer(2, 2, 3));
    // The factors multiply: 0.5 × 0.5 × 2 = 0.5. They run out after 1, 2 and 3 s, and a command
    // that put back the speed it had found on entry would leave the hero slowed at the end.
    EXPECT_FLOAT_EQ(Hero().NormalizedSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(Hero().RateBonus(), 2);
    Run(3.1f);
    EXPECT_FLOAT_EQ(Hero().NormalizedSpeed(), 1);
    EXPECT_FLOAT_EQ(Hero().RateBonus(), 1);

    // A negative factor stops the hero instead of driving it backwards.
    Hero().AddCommand(ChangePlayerSpeed(-1, 1));
    EXPECT_EQ(Hero().NormalizedSpeed(), 0);
}

TEST_F(HeroCommandsTest, EachConditionAndReactionChangesHealthByItsRule) {
    const Ref<Enemy> nearest = Dummy({0, 0, 8});
    Dummy({0, 0, 9});
    struct Case {
        std::string_view Name;
        LineCommand Command;
        int HeroLoses; ///< In all, with a hit of 5 and a kill.
        int EnemyLoses;
    };
    // Worked from the hit of 5: poison adds 10; regeneration gives back 3 by 2.8 s and leaves 2;
    // vampire gets 1 for the kill and leaves 4. Half of 5 is 2.5 and counts as 2, so restore
    // leaves 3 and revenge costs the nearest enemy 2.
    const Case cases[] = {
        {"poison", PlayerPoison(10, 2), 15, 0},
        {"regeneration", PlayerRegeneration(1, 1), 2, 0},
        {"restore", PlayerRestoreDamage(0.5f, 1, Lasting), 3, 0},
        {"revenge", PlayerRevenge(0.5f, Lasting), 5, 2},
        {"vampire", PlayerVampire(1, 0.0001f, Lasting), 4, 0},
        {"lucky", ChanceToDieChecker(0), 0, 0},
    };
    for (const Case& test : cases) {
        HeroHealth().SetHealth(FullHealth);
        nearest->HealthBar()->SetHealth(FullHealth);
        Hero().AddCommand(test.Command);
        Hero().SetDamage(5);
        Broadcast(EventEnemyDeath{});
        Run(2.8f);
        // Commands with the Lasting duration would otherwise still be active in the next case and
        // change its sums.
        Hero().RemoveCommand(test.Command);
        EXPECT_EQ(HeroLost(), test.HeroLoses) << test.Name;
        EXPECT_EQ(Lost(nearest), test.EnemyLoses) << test.Name;
    }
}

TEST_F(HeroCommandsTest, AnAttackLandsOnlyWhereItsConditionHolds) {
    SceneObject& attacker = SceneObject::Create("Attacker");
    attacker.SetPosition({0, 0, -15});
    AddWall({0, 0, -5}, {5, 1});
    auto lands = [&](LineCommand attack, float yaw) {
        attacker.SetRotation(Euler(0, yaw, 0));
        const int before = HeroLost();
        attack->Execute();
        return HeroLost() > before;
    };
    const LineCommand hit = AttackPlayer(1, EnemyTypeId::Simple);

    // The attacker is 15 from the hero, so the two ranges lie on either side of that. The angle
    // limit counts to one side: with 30, a yaw of 29 passes and 31 fails. The ray at 1 degree
    // passes the hero's centre by about 0.26, at 10 degrees by about 2.6.
    EXPECT_TRUE(lands(ExecuteIfPlayerInRange(PositionOf(attacker), hit, 15.01f), 0));
    EXPECT_FALSE(lands(ExecuteIfPlayerInRange(PositionOf(attacker), hit, 14.9f), 0));
    EXPECT_TRUE(lands(ExecuteIfRotatedToPlayer(attacker, hit, 30), 29));
    EXPECT_FALSE(lands(ExecuteIfRotatedToPlayer(attacker, hit, 30), 31));
    EXPECT_TRUE(lands(ExecuteIfRaycastPlayer(attacker, hit), 1));
    EXPECT_FALSE(lands(ExecuteIfRaycastPlayer(attacker, hit), 10));
}

TEST_F(HeroCommandsTest, ARepeatedCommandIsNotHandedOverWhileItStillRuns) {
    int starts = 0;
    const LineCommand slow = ExecuteInLine(CallAction({Forever(), [&] { ++starts; }}), game::Wait(1.4f));
    // Starts come at about 0, 1.5 and 3 s, because the tries at 0.5 and 1 s find the 1.4 s command
    // still running. The 4 s are over before a fourth start at 4.5 s.
    Hero().AddCommand(CastToPlayerWithInterval(slow, 4, 0.5f));
    Run(6);
    EXPECT_EQ(starts, 3);
}

TEST_F(HeroCommandsTest, EventsSetOffWavesAndGrenadesWithinTheirCooldowns) {
    const Ref<Enemy> enemy = Dummy({0, 0, 4});
    Hero().AddCommand(CastOnReloadingCast(false, {StunInRange(HeroPosition(), 8, 1, Constant(3), 9,
                                                              StunState::StunType::Electric, DamageType::Default)}));
    Broadcast(EventPlayerReload{.Ended = true});
    Run(0.5f);
    Broadcast(EventPlayerReload{});
    Run(0.5f);
    EXPECT_TRUE(IsIn<StunState>(enemy));
    EXPECT_EQ(Lost(enemy), 3);

    Hero().AddCommand(GrenadeShot(3, 100, 9));
    for (int shot = 0; shot < 5; ++shot) {
        // Puts the enemy back in case a blast has moved it. The shots go out at 0, 0.8, 1.6, 2.4
        // and 3.2 s, so with a cooldown of 3 s the first and the last launch a grenade: 3 from the
        // wave plus 2 × 100 is 203.
        enemy->Object().SetPosition({0, 0, 4});
        Broadcast(EventPlayerFireBullet{});
        Run(0.8f);
    }
    EXPECT_EQ(Lost(enemy), 203);
}

TEST_F(HeroCommandsTest, ALevelUpThrowsBackEvenTheSteadfastNearbyButOnlyOnceInTwoSeconds) {
    const Ref<Enemy> near = Dummy({0, 0, 4});
    const Ref<Enemy> far = Dummy({0, 0, -5.5f});
    near->AddImmunities<FallDown>();
    Broadcast(EventLevelUp{});
    Run(1);
    EXPECT_NEAR(near->Position().z, 7, 0.3f);
    EXPECT_FALSE(IsIn<FallNoImmunity>(far));

    const Ref<Enemy> late = Dummy({3, 0, 0});
    for (const bool isDue : {false, true}) {
        Broadcast(EventLevelUp{});
        // These two frames carry the third level-up just past 2 s after the first. The refused one
        // at 1 s must not restart the cooldown, or the third would be refused too.
        Step(2);
        EXPECT_EQ(IsIn<FallNoImmunity>(late), isDue);
        Run(1);
    }
}

TEST_F(HeroCommandsTest, ACountdownShowsOneNumberForEachSecondThatHasPassed) {
    int shown = 0;
    const LineCommand countdown = WaitCounter([&] { return Vector::Up * static_cast<float>(++shown); }, 3.5f);
    Hero().AddCommand(countdown);
    Run(0.9f);
    EXPECT_EQ(shown, 0);
    Run(2.5f);
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(Hero().HasCommand(countdown));
    Run(0.2f);
    EXPECT_FALSE(Hero().HasCommand(countdown));
}

TEST_F(HeroCommandsTest, AnAirStrikeDropsItsRocketsOnTheNearestEnemy) {
    const auto& shakes = Hear<EventExplosion>();
    // The two enemies stand 15.5 apart on opposite sides of the hero, so a loss on the far one
    // would point to a wrong choice of target.
    const Ref<Enemy> far = Dummy({0, 0, -9.5f});
    const Ref<Enemy> near = Dummy({0, 0, 6});
    Hero().AddCommand(CastExplosionToNearlyEnemy(Constant(10.0f), Constant(4.0f), Constant(30), 1));
    Run(1.3f);
    EXPECT_EQ(Lost(near), 0);
    Run(2);
    EXPECT_EQ(Lost(near), 30);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(shakes.size(), 1u);
}

TEST_F(HeroCommandsTest, TheForcePushPlaysItsPoseOnceAtATimeAndThrowsTheTargetBack) {
    const Ref<Enemy> enemy = Dummy({0, 0, 2.5f});
    enemy->HealthBar()->SetHealth(100000);
    Hero().Shooter()->SetEnabled(true);
    Hero().AddCommand(HitBackEnemyPlayerCast(0.1f, Constant(10000)));
    Run(4);
    // Integer division leaves out small losses, such as those from the enabled gun: a quotient of
    // 1 means that one push of 10000 landed.
    EXPECT_EQ(Lost(enemy) / 10000, 1);
    EXPECT_NEAR(enemy->Position().z, 4.5f, 0.2f);
}

TEST_F(HeroCommandsTest, AGloryKillSendsTheHeadIntoTheThickestCrowdHealsAndGivesControlBack) {
    const auto& kills = Hear<EventGloryKill>();
    const Ref<Enemy> victim = MakeVictim({0, 0, 20});
    Hero().AddCommand(PlayerVictimCast(20), true);
    Hero().SetDamage(50);
    // The enemies named alone and crowded are equally far from the victim, so the extra enemy
    // beside crowded decides where the head goes.
    const Ref<Enemy> alone = Dummy({5, 0, 21});
    const Ref<Enemy> crowded = Dummy({-5, 0, 21});
    Dummy({-6, 0, 21});
    Run(0.5f);
    EXPECT_TRUE(kills.empty());

    Hero().Object().SetPosition({0, 0, 18.6f});
    Run(0.3f);
    EXPECT_EQ(kills.size(), 1u);
    EXPECT_EQ(Time::Scale(), Kick::TimeScale);
    EXPECT_FALSE(Hero().Movement()->IsEnabled());

    Run(0.6f);
    Disarm();
    Run(1.5f);
    // The kick gives back 20 of the 50 lost.
    EXPECT_EQ(HeroLost(), 30);
    EXPECT_FALSE(victim->Head()->IsInPlace());
    EXPECT_GE(Lost(crowded), 50);
    EXPECT_LT(Lost(alone), 50);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Hero().Movement()->IsEnabled());
}

TEST_F(HeroCommandsTest, AGloryKillAtFullHealthDropsHealthInFrontOfTheVictim) {
    const Ref<Enemy> victim = MakeVictim({0, 0, 20});
    Hero().Object().SetPosition({0, 0, 18.6f});
    Hero().AddCommand(PlayerVictimCast(20), true);
    Run(2.5f);
    std::vector<Ref<PickUp>> drops = PickUp::PickUps();
    std::erase_if(drops, [](const Ref<PickUp>& drop) { return drop->TypeId != PickUpId::Health; });
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_LT(Distance(drops[0]->Position(), victim->Position() + victim->Object().Forward() * 0.5f), 0.1f);
}

TEST_F(HeroCommandsTest, AGloryKillThatTakesOverFromAnotherCancelsTheOldKickAndKeepsTheHeroUntilItsOwnEnds) {
    ASSERT_TRUE(MakeVictim({0, 0, 10}));
    Hero().Object().SetPosition({0, 0, 8.6f});
    Hero().AddCommand(PlayerVictimCast(20), true);
    Step(2);
    ASSERT_FALSE(Hero().Movement()->IsEnabled());

    // The skill hands the hero a fresh command while the first kick still plays, and a second victim stands by.
    const Ref<Enemy> second = Dummy({1.2f, 0, 8.6f});
    Kill(second);
    second->SetVictim(true);
    Hero().AddCommand(PlayerVictimCast(20), true);
    Step(2);
    ASSERT_FALSE(second->IsVictim());

    // The first kick would have given the hero back by now.
    Run(0.5f);
    EXPECT_FALSE(Hero().Movement()->IsEnabled());
    Run(0.2f);
    EXPECT_TRUE(Hero().Movement()->IsEnabled());
}

class DeathInAKickTest : public BehaviourTest, public testing::WithParamInterface<bool> {};

TEST_P(DeathInAKickTest, OnlyARevivedHeroGetsItsControlBack) {
    const bool isRevived = GetParam();
    const auto& offers = Hear<EventShowDeathPopup>();
    ASSERT_TRUE(MakeVictim({0, 0, 10}));
    Hero().Object().SetPosition({0, 0, 8.6f});
    Hero().AddCommand(PlayerVictimCast(20), true);
    Step(2);
    ASSERT_FALSE(Hero().Movement()->IsEnabled());

    Hero().SetDamage(FullHealth);
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }, 1));
    // The player takes a while over a revive; the refusal here comes while the kick still plays.
    if (isRevived)
        Run(2);
    // After a refusal the kick runs out during the last 2 s and must leave movement off. After a
    // revive the kick is already over, so control has to come back through the answer.
    offers[0].OnDeathCallback(isRevived);
    Run(2);
    EXPECT_EQ(Hero().Movement()->IsEnabled(), isRevived);
}

INSTANTIATE_TEST_SUITE_P(RevivedOrNot, DeathInAKickTest, testing::Bool());

TEST_F(HeroCommandsTest, TheReloadKickWaitsForAnEmptyGunAndFellsAllAtTheFoot) {
    const Ref<Enemy> target = Dummy({0, 0, 1.3f});
    const Ref<Enemy> beside = Dummy({0.7f, 0, 1.35f});
    for (const Ref<Enemy>& enemy : {target, beside}) {
        // Enough health to outlive bullets and a kick of 10000, and no agent to walk with, so both
        // are still at the foot when the gun runs empty.
        enemy->HealthBar()->SetHealth(100000);
        enemy->Agent()->SetEnabled(false);
    }
    Hero().Shooter()->SetEnabled(true);
    Hero().AddCommand(MeleeHitCast(Constant(10000), Constant(3.0f)));
    ASSERT_TRUE(RunUntil([&] { return Time::Scale() < 1; }));
    EXPECT_TRUE(Hero().Shooter()->IsReloading());
    Run(2);
    EXPECT_EQ(Lost(target) / 10000, 1);
    EXPECT_EQ(Lost(beside) / 10000, 1);
}

} // namespace
} // namespace game

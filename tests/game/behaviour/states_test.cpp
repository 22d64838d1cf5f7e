/*
 * Checks the states and commands of enemies in a running level, from walking, falls and stuns to
 * death and the return from the pool. A test puts an enemy into a state through its machine, or
 * drives the state by hand with OnEnter, Tick or Execute, and OnExit. It then lets time pass and
 * looks at position, animator, agent, health or the state that follows. One rule comes back in
 * several tests: what a state changes on entry, such as immunities or the agent's speed, is undone
 * once on exit, and an exit without an entry undoes nothing.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/behaviour/behaviour_test.h"
#include "game/foundation/components/animation_events.h"
#include "game/hero/effects/particle_system_pool_object.h"
#include "game/hero/enemy_parts/enemy_head.h"
#include "game/hero/pickups/pick_up.h"
#include "game/hero/projectiles/rocket.h"
#include "game/hero/projectiles/zombie_stone.h"

namespace game {
namespace {

using StatesTest = BehaviourTest;

TEST_F(StatesTest, AWalkerClosesInAndStrikesButMissesAHeroThatHasLeftByTheHitFrame) {
    const Ref<Enemy> enemy = SpawnEnemy(EnemyTypeId::Simple, {3, 0, 9});
    ASSERT_TRUE(RunUntil([&] { return HeroLost() > 0; }));
    const int oneHit = HeroLost();

    // The enemy is still in the strike that has just hit. Without waiting for its end, the next
    // line would hold at once and the hero would step away after the hit frame, not before it.
    ASSERT_TRUE(RunUntil([&] { return !IsIn<DistanceCastState>(enemy); }));
    ASSERT_TRUE(RunUntil([&] { return IsIn<DistanceCastState>(enemy); }));
    Hero().Object().SetPosition({-8, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return IsIn<GoToPlayerState>(enemy); }));
    EXPECT_EQ(HeroLost(), oneHit);
}

TEST_F(StatesTest, AChaserLeftBehindOutOfSightIsMovedToANearerSpawnPoint) {
    Hero().Object().SetPosition({10, 0, 10});
    Run(3);
    const Ref<Enemy> enemy = SpawnEnemy(EnemyTypeId::Slow, {-28, 0, -28});
    Run(0.5f);
    // They start about 53.7 apart, and half a second of walking cannot close almost 19 of that, so
    // the enemy must have been moved.
    EXPECT_LT(Distance(enemy->Position(), Hero().Position()), 35);
}

TEST_F(StatesTest, ImmunityGoesByExactClassAndAFallKeepsOffStunsUntilTheEnemyIsUpAgain) {
    const Ref<Enemy> enemy = Dummy({0, 0, 10});
    enemy->AddImmunities<FallDown, FallDown>();
    // Immunities are counted: two were added and one is taken away, so a FallDown is still
    // refused.
    enemy->RemoveImmunities<FallDown>();
    enemy->SetUrgentState(FallDown(enemy, Vector::Zero, 1, 0.5f));
    EXPECT_FALSE(IsIn<FallDown>(enemy));

    // The second fall cuts the first short. If either failed to give up its hold on stuns, the
    // electric stun further on would be refused and leave no effect in the container.
    for (int fall = 0; fall < 2; ++fall)
        enemy->SetUrgentState(FallNoImmunity(enemy, Vector::Zero, 1, 0.5f));
    Run(0.5f);
    enemy->SetUrgentState(StunState(enemy, 1));
    EXPECT_TRUE(IsIn<FallNoImmunity>(enemy));
    EXPECT_TRUE(enemy->IsFallState());

    ASSERT_TRUE(RunUntil([&] { return IsIn<StayState>(enemy); }, 6));
    const float random = enemy->Animator()->GetFloat(Enemy::RandomHash);
    enemy->SetUrgentState(StunState(enemy, 1, StunState::StunType::Electric));
    EXPECT_EQ(enemy->EffectsContainer()->Children().size(), 1u);
    Run(4);
    EXPECT_EQ(enemy->Animator()->GetFloat(Enemy::RandomHash), random);
    EXPECT_TRUE(enemy->EffectsContainer()->Children().empty());
}

TEST_F(StatesTest, AnEnemyFallsAwayFromThePush) {
    using enum FallDown::FallDirection;
    const Ref<Enemy> enemy = Dummy({0, 0, -10});
    // A pair holds the side the push comes from and the way the enemy falls: pushed from behind it
    // falls to the front, pushed from the right it falls to the left. The last push comes from the
    // enemy's own position, which gives no direction, and Back is the fallback.
    const std::pair<Vector3, FallDown::FallDirection> cases[] = {
        {Vector::Back, Front}, {Vector::Forward, Back}, {Vector::Left, Right}, {Vector::Right, Left}, {{}, Back}};
    for (const auto& [side, direction] : cases) {
        enemy->SetUrgentState(FallDown(enemy, enemy->Position() + side, 1, 0.5f));
        EXPECT_EQ(enemy->Animator()->GetFloat(Enemy::FallFrontBackLeftRight), static_cast<float>(direction));
    }
}

TEST_F(StatesTest, NeitherAJumpThatNeverBeganNorBeingPooledWhileDownCostsAnEnemyItsOwnImmunities) {
    const Ref<Enemy> enemy = Dummy({0, 0, 10});
    enemy->AddImmunities<StunState>();
    // The jump was never entered, so its exit has no immunity to take back. A removal here, or one
    // too many when the fallen enemy is pooled, would use up the immunity added above and let the
    // stun in.
    JumpToPlayerPosition(enemy, 1).OnExit();
    enemy->SetUrgentState(FallDown(enemy, Vector::Zero, 1, 0.5f));
    enemy->ReturnToPool();
    enemy->Object().SetActive(true);

    enemy->SetUrgentState(StunState(enemy, 1));
    EXPECT_FALSE(IsIn<StunState>(enemy));
}

TEST_F(StatesTest, EachStandAloneCommandActsOnItsEnemyOnce) {
    const Ref<Enemy> enemy = Dummy({0, 0, 10});
    EXPECT_TRUE(MakeDamage(enemy->HealthBar(), 30).Execute());
    EXPECT_EQ(Lost(enemy), 30);
    EXPECT_TRUE(CastToZombie(enemy, SetDamage([] { return 20; })).Execute());
    Step();
    EXPECT_EQ(Lost(enemy), 50);

    const std::vector<std::type_index> flinches{typeid(HitState), typeid(StunState)};
    SetImmunityCommand(enemy, true, flinches).Execute();
    enemy->SetUrgentState(StunState(enemy, 1));
    EXPECT_FALSE(IsIn<StunState>(enemy));
    SetImmunityCommand(enemy, false, flinches).Execute();
    enemy->SetUrgentState(HitState(enemy->Animator(), 1));
    EXPECT_TRUE(IsIn<HitState>(enemy));

    const AnimatorId fall("Fall");
    SetTrigger(enemy->Animator(), fall).Execute();
    EXPECT_TRUE(enemy->Animator()->GetBool(fall));
}

TEST_F(StatesTest, TurnsAndSlidesThatNoEnemyUsesMoveTheirObjectAndLeaveTheAgentAsItWas) {
    SceneObject& turner = Spawn("{position: [0, 0, 10]}");
    // Half of the turn a frame, towards the hero at the origin.
    EXPECT_FALSE(ForwardPlayer(turner, 30, false).Execute());
    // A rate of 30 at 60 frames a second gives a factor of 0.5: 180 degrees become 90, then 45.
    // The last argument is what Execute returns, whether or not the turn is complete.
    EXPECT_NEAR(Angle(turner.Forward(), Vector::Back), 90, 1);
    EXPECT_TRUE(ForwardPlayer(turner, 30, true).Execute());
    EXPECT_NEAR(Angle(turner.Forward(), Vector::Back), 45, 1);

    for (int frame = 0; frame < 120; ++frame, Step())
        EXPECT_TRUE(RotateTo(turner, Euler(0, 90, 0), 5).Execute());
    EXPECT_GT(Dot(turner.Forward(), Vector::Right), 0.99f);

    const Ref<Enemy> enemy = Dummy({0, 0, 10});
    NavigationAgent& agent = *enemy->Agent();
    agent.SetEnabled(false);
    const float speed = agent.Speed();
    MoveAgent slide(enemy->Agent(), {2, 0, 0}, 0.5f);
    slide.OnExit();
    EXPECT_FALSE(agent.IsEnabled());
    EXPECT_EQ(agent.Speed(), speed);

    // Entering turns the agent on with speed 0, so the movement comes from the slide alone: 2 a
    // second for 0.5 s makes 1 along x. The exit puts back both the speed and the enabled flag.
    slide.OnEnter();
    EXPECT_TRUE(agent.IsEnabled());
    EXPECT_EQ(agent.Speed(), 0);
    for (int frame = 0; !slide.Execute(); ++frame, Step())
        ASSERT_LT(frame, 60);
    EXPECT_NEAR(enemy->Position().x, 1, 0.1f);
    slide.OnExit();
    EXPECT_FALSE(agent.IsEnabled());
    EXPECT_EQ(agent.Speed(), speed);
}

TEST_F(StatesTest, ARocketOrABloodStainIsMadeWhereTheCommandSays) {
    bool isLanded = false;
    CreateRocket rocket([] { return Vector3(0, 1, 5); }, RocketTypeId::Grenade,
                        CallAction({Forever(), [&] { isLanded = true; }}), [] { return Vector3(4, 0, 8); }, 0.5f);
    EXPECT_TRUE(rocket.Execute());
    ASSERT_EQ(Rocket::Instances().size(), 1u);
    EXPECT_TRUE(RunUntil([&] { return isLanded; }, 2));

    SceneObject& body = Spawn("{position: [3, 0, 3], rotation: 90}");
    EXPECT_TRUE(CreateBloodOnGround(body).Execute());
    const auto stains = World::FindAll<ParticleSystemPoolObject>();
    const auto stain = std::ranges::find_if(
        stains, [](const auto& effect) { return effect->TypeId() == EffectTypeId::BlueGroundBlood; });
    ASSERT_NE(stain, stains.end());
    // The stain lies 0.1 above the body's position and takes its heading, so a rotation of 90
    // makes it face right.
    EXPECT_NEAR(Distance((*stain)->Object().Position(), {3, 0.1f, 3}), 0, 1e-4f);
    EXPECT_GT(Dot((*stain)->Object().Forward(), Vector::Right), 0.99f);
}

TEST_F(StatesTest, AnAmbusherComesToItsOwnSideOfTheHeroAndNeverGivesUp) {
    const Ref<Enemy> enemy = Dummy({0, 0, 20});
    GoToPlayerAmbushState ambush(enemy, 4);
    ASSERT_TRUE(ambush.IsCanSelect());
    ambush.OnEnter();
    // 600 frames are 10 s. The ambusher has reached its distance by then, and Tick still must not
    // report that it is done.
    for (int frame = 0; frame < 600; ++frame, Step())
        ASSERT_FALSE(ambush.Tick());
    EXPECT_NEAR(Distance(enemy->Position(), Hero().Position()), 4, 1.5f);
    ambush.OnExit();
    EXPECT_FALSE(enemy->Agent()->IsEnabled());

    HeroHealth().SetHealth(0);
    EXPECT_FALSE(ambush.IsCanSelect());
}

TEST_F(StatesTest, APatrolVisitsEveryPointBeforeRepeatingOneAndBearsHavingNone) {
    const Ref<Enemy> enemy = Dummy({0, 0, 10});
    PatrolState(enemy, {}).OnEnter();
    EXPECT_EQ(enemy->Agent()->Destination(), enemy->Position());

    PatrolState patrol(enemy, {{1, 0, 5}, {2, 0, 5}, {3, 0, 5}});
    for (int round = 0; round < 3; ++round) {
        std::vector<int> visited;
        for (int point = 0; point < 3; ++point) {
            // Entering picks the next point, and x serves as the point's number. In a round of
            // three each must come up once, in whatever order.
            patrol.OnEnter();
            visited.push_back(RoundToInt(enemy->Agent()->Destination().x));
        }
        EXPECT_THAT(visited, testing::UnorderedElementsAre(1, 2, 3));
    }
}

TEST_F(StatesTest, ALurcherWalksStraightFromAClipsEndToItsEventAndSwingsToTheHeroInBetween) {
    const Ref<Enemy> enemy = Dummy({0, 0, 15});
    const Ref<AnimationEvents> clip = Spawn("AnimationEvents: {}").GetComponent<AnimationEvents>();
    enemy->Object().SetRotation(LookRotation(Vector::Right));
    enemy->StateMachine.SetUrgentState(TVHandMoveState(enemy, clip, 5, Constant(2.0f)));
    Run(1);
    EXPECT_LT(Distance(enemy->Position(), {2, 0, 15}), 0.2f);

    clip->OnEvent();
    Run(1);
    EXPECT_LT(Distance(enemy->Position(), {2, 0, 15}), 0.3f);
    EXPECT_LT(Angle(enemy->Object().Forward(), -enemy->Position()), 5);

    clip->OnEnded();
    // From about 15.1 away to the limit of 5 at 2 a second takes some 5.1 s, which fits into the 6
    // allowed.
    ASSERT_TRUE(RunUntil([&] { return !IsIn<TVHandMoveState>(enemy); }, 6));
    EXPECT_NEAR(Length(enemy->Position()), 5, 0.1f);
}

TEST_F(StatesTest, ADashEndsAtTheHeroAndCoolsDownFromThere) {
    const Ref<Enemy> spider = SpawnEnemy(EnemyTypeId::BossSpider, {0, 0, 9});
    const LineState dash = FastMoveToPlayerCastState(spider, 10, 8, Constant(3.0f));
    ASSERT_TRUE(dash->IsCanSelect());
    spider->SetUrgentState(dash);
    ASSERT_TRUE(RunUntil([&] { return spider->StateMachine.CurrentState() != dash; }, 2));
    EXPECT_LE(Length(spider->Position()), spider->Agent()->StoppingDistance());

    // The cooldown of 3 s runs from the end of the dash: 2.9 s is too soon and 3.1 s is enough.
    // Counted from the start, the dash's own time would have made up the missing 0.1 s.
    Run(2.9f);
    EXPECT_FALSE(dash->IsCanSelect());
    Run(0.2f);
    EXPECT_TRUE(dash->IsCanSelect());
}

TEST_F(StatesTest, AFugitiveMakesForTheSpawnPointThatLiesAwayFromTheHeroButNotTwiceRunning) {
    const Ref<Enemy> enemy = SpawnEnemy(EnemyTypeId::Simple, {2, 0, 1.5f});
    const LineState flee = RunFromPlayerState(enemy, 5);
    // Away from the hero at the origin means about 37 degrees from the x axis here. The point (20,
    // 20) at 45 degrees fits best; once it has just been used, (20, 0) at 0 degrees is taken.
    for (const Vector3& point : {Vector3(20, 0, 20), Vector3(20, 0, 0)}) {
        enemy->SetUrgentState(flee);
        EXPECT_LT(Distance(enemy->Agent()->Destination(), point), 0.5f);
    }
    ASSERT_TRUE(RunUntil([&] { return !IsIn<RunFromPlayerState>(enemy); }, 10));
    EXPECT_NEAR(Length(enemy->Position()), 5.2f, 0.2f);
}

TEST_F(StatesTest, AThrownHeadOrStoneLandsWhereTheHeroStoodAtTheThrow) {
    const Ref<Enemy> enemy = SpawnEnemy(EnemyTypeId::Simple, {0, 0, 12});
    std::vector<Vector3> landings;
    const Action<Vector3> land(Forever(), [&](Vector3 point) { landings.push_back(point); });
    const LineCommand throws[] = {
        ThrowHead(enemy->Head(), 1, land),
        ThrowStone(enemy->Object(), enemy->Object(), Template<ZombieStone>("templates/enemies/thrown/stone"), land, 1)};
    for (const LineCommand& command : throws) {
        landings.clear();
        Hero().Object().SetPosition(Vector::Zero);
        Step(2);
        command->Execute();
        // The hero leaves after the throw. A landing within 0.1 of the origin shows that the
        // target was fixed when the command ran and not followed in flight.
        Hero().Object().SetPosition({-8, 0, 0});
        Run(0.4f);
        EXPECT_TRUE(landings.empty());
        Run(1.5f);
        ASSERT_EQ(landings.size(), 1u);
        EXPECT_LT(Length(landings[0]), 0.1f);
    }
}

TEST_F(StatesTest, AChargeBowlsOverWhatIsInItsWayAndEndsOnTheHero) {
    const Ref<Enemy> charger = Dummy({0, 0, 9});
    // Stands 0.8 beside the straight line from the charger to the hero, so the charge catches it
    // in passing.
    const Ref<Enemy> bystander = Dummy({0.8f, 0, 5});
    charger->StateMachine.AddState(
        RunLineAttackState(charger, nullptr, AttackPlayer(7, EnemyTypeId::Rugby), 60, 4, 5, 1), 1);
    ASSERT_TRUE(RunUntil([&] { return HeroLost() > 0; }, 15));
    EXPECT_GT(Lost(bystander), 0);
    EXPECT_GT(Distance(bystander->Position(), {0.8f, 0, 5}), 2);
    ASSERT_TRUE(RunUntil([&] { return IsIn<StayState>(charger); }, 15));
    EXPECT_EQ(HeroLost(), 7);
    EXPECT_NEAR(charger->Position().z, 1, 0.2f);

    // An immunity to falls left over from the charge would show here as a refusal.
    charger->SetUrgentState(FallDown(charger, Vector::Zero, 1, 0.5f));
    EXPECT_TRUE(IsIn<FallDown>(charger));
}

TEST_F(StatesTest, AnEnemyKilledByACastDiesOnceDropsItsLootAndComesBackFromThePoolAsNew) {
    const auto& deaths = Hear<EventEnemyDeath>();
    const Ref<Enemy> enemy = SpawnEnemy(EnemyTypeId::Simple, {0, 0, 15});
    // Neither this stun nor the burn, 99 s each, may outlive the death. The stun must not hold off
    // the death state, and after the pool a leftover burn would cost health, while a leftover stun
    // would keep the enemy from walking below z = 4.5.
    enemy->SetUrgentState(StunState(enemy, 99));
    enemy->Caster().Cast(FireBurnCast(0.5f, 1000, 99));
    Step();
    EXPECT_TRUE(IsIn<ZombieDeathState>(enemy));
    EXPECT_FALSE(enemy->Collider()->IsEnabled());

    ASSERT_TRUE(RunUntil([&] { return !enemy->Object().IsActive(); }, 10));
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_TRUE(Enemy::Enemys().empty());
    const auto drops = World::FindAll<PickUp>();
    EXPECT_EQ(drops.size(), enemy->PickUps().size());
    for (const Ref<PickUp>& drop : drops)
        EXPECT_LT(Distance(drop->Position(), {0, 0, 14.5f}), 0.6f);

    enemy->Object().SetPosition({0, 0, 5});
    enemy->Object().SetActive(true);
    Run(1);
    EXPECT_EQ(Lost(enemy), 0);
    EXPECT_TRUE(enemy->Collider()->IsEnabled());
    EXPECT_EQ(enemy->Position().y, 0);
    EXPECT_LT(enemy->Position().z, 4.5f);
}

TEST_F(StatesTest, AnExplodingEnemyHurtsAllAroundAndPoolsItselfInsideItsOwnTick) {
    const Ref<Enemy> bomb = SpawnEnemy(EnemyTypeId::Explosable, {0, 0, 2});
    const Ref<Enemy> neighbour = Dummy({1.5f, 0, 2});
    Kill(bomb);
    // Death alone hurts nobody yet; the blast comes between 0.3 and 2.3 s after it.
    Run(0.3f);
    EXPECT_EQ(HeroLost(), 0);
    Run(2);
    EXPECT_FALSE(bomb->Object().IsActive());
    EXPECT_GT(HeroLost(), 0);
    EXPECT_GT(Lost(neighbour), 0);
}

TEST_F(StatesTest, EveryEleventhDeathStaysOnItsFeetForAWhile) {
    Data().SetCheckDone(CheckId::GloryKill);
    const auto& notices = Hear<EventVictimState>();
    for (int round = 0; round < 2; ++round) {
        int deaths = 0;
        const Ref<Enemy> victim = MakeVictim({0, 0, 15}, &deaths);
        // Both rounds need 11 deaths, so the count starts over after a victim. The four notices at
        // the end are a start and an end for each round.
        EXPECT_EQ(deaths, 11);
        Run(Data().StaticData().VictimStayTime - 0.2f);
        EXPECT_TRUE(victim->IsVictim());
        Run(0.4f);
        EXPECT_TRUE(IsIn<ZombieDeathState>(victim));
    }
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_TRUE(notices[0].IsStart && !notices[1].IsStart);
}

TEST_F(StatesTest, ALevelCanEndAmongTheDyingAndTheStunned) {
    // A victim, a stun, a burn and a bonus are all under way when the engine stops, so the level
    // must be able to come down with them unfinished. No values are compared after that: the test
    // passes if the stop goes through without a crash.
    ASSERT_TRUE(MakeVictim({0, 0, 15}));
    const Ref<Enemy> stunned = Dummy({0, 0, 5});
    stunned->Caster().Cast(SetStunState(9, StunState::StunType::Electric));
    stunned->Caster().Cast(FireBurnCast(0.5f, 1, 9));
    Hero().AddCommand(FiverPlayer(2, 2, 9));
    Step(2);
    StopEngine();
}

} // namespace
} // namespace game

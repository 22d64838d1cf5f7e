/*
 * Plays whole days of waves in simulated time and checks what the generator announces, spawns,
 * counts and leaves behind. StartDay writes a day's waves as content, spawns a navigation surface,
 * a cleaner and a generator with its spawn points, and runs until the level is announced. From
 * there a test moves time on with Run or RunUntil and compares recorded events with the
 * generator's own state. StartDay already lets time pass, so recorders for early events are set up
 * before it is called.
 */
#include "game/hero/pickups/pick_up.h"
#include "game/level/enemy_generator.h"
#include "game/level/level_cleaner.h"
#include "support/game/level_test.h"

#include <set>

namespace game {
namespace {

using enum EnemyTypeId;
using testing::ElementsAre;

/// A day of the test's own. One spawn point is in view, 3 m from the hero; the others lie every 10 m along x from 20
/// on.
class Waves : public LevelTest {
protected:
    /// Returns just after the level has been announced, with a hero that holds its fire and outlasts anything.
    void StartDay(std::string_view waves, int day = 1, int hiddenPoints = 6) {
        WriteContent("test_day.yaml", fmt::format("Waves: {}", waves));
        // The day is listed twice so that Level 0, the very first day, and Level 1 both lead to
        // the same waves.
        WriteContent("settings/maps/main_street.yaml", "{SceneIndexFromMenuScene: 1, _levels: [test_day, test_day]}");
        Data().LevelsDataManager().MapProgress().Level = day;
        std::string points = "{position: [0, 0, 3]}";
        // With the default of six, x runs 20, 30, 40, 50, 60, 70. With 0 just the point in view is
        // left.
        for (int i = 0; i < hiddenPoints; ++i)
            points += fmt::format(", {{position: [{}, 0, 0]}}", 20 + 10 * i);
        Spawn(fmt::format(R"(
NavigationSurface: {{_size: [150, 40]}}
LevelCleaner: {{}}
children:
  Even: {{}}
  Odd: {{}}
  Point: {{extends: templates/spawn_point, copies: [{}]}}
  Generator:
    EnemyGenerator:
      SpawnPositions:
        - {{HeroPoint: Even, SpawnPoints: Point*, EnableObjects: [Even]}}
        - {{HeroPoint: Odd, SpawnPoints: Point*, EnableObjects: [Odd]}}
)",
                          points));
        // Recording starts after Spawn has returned, so the announcement has to come in a later
        // step. A failed assertion here leaves StartDay alone, not the test that called it.
        const auto& started = Hear<EventStartLevel>();
        ASSERT_TRUE(RunUntil([&] { return !started.empty(); }, 1));
        HeroHealth().SetHealth(1'000'000);
        // Disarming is repeated every 0.01 s instead of done once, so anything that arms the hero
        // later in the day is undone again.
        Tweens::Delayed(0.01f, {Forever(), [this] { Disarm(); }}).SetLoops(Tween::Endless);
    }

    static EnemyGenerator& Generator() { return *EnemyGenerator::Instance(); }

    template <class T>
    void Note(std::string name) {
        // The handler outlives this call, so it keeps its own copy of the name. Every name is
        // followed by a space, which is why the expected stories end in one.
        Bus<T>().Add(Forever(), [this, name] { Story += name + " "; });
    }

    std::string Story;
};

TEST_F(Waves, ADayTellsItsStagesInOrderAndWaitsForEachWindow) {
    Note<EventWaveStarted>("Started");
    Note<EventWaveGenerationEnded>("Spawned");
    Note<EventAllEnemiesDie>("Cleared");
    Note<EventWaveEnded>("Ended");
    Note<EventLevelEnded>("Won");
    const auto& ended = Hear<EventWaveEnded>();
    StartDay(R"([{MinEnemyOnScreen: 0, Enemys: [{EnemyTypeId: Simple, Count: 2, Time: 0.1}]},
                 {MinEnemyOnScreen: 0, Enemys: [{EnemyTypeId: Simple, Count: 1, Time: 0.1}]}])");

    // Both enemies are out long before 3 s are over, but none has died, so the story has to stop
    // at "Spawned".
    Run(3);
    EXPECT_EQ(Story, "Started Spawned ");
    Generator().KillAllEnemies();
    ASSERT_TRUE(RunUntil([&] { return ended.size() == 1; }));
    EXPECT_EQ(RunData().Wave(), 1);
    const int gold = RunData().Gold();
    const int xp = RunData().Xp();
    EXPECT_TRUE(gold > 0 && xp > 0 && PickUp::PickUps().empty()) << "everything is swept up";
    // Nobody has called the wave's window callback yet, so two more seconds must not start the
    // second wave.
    Run(2);
    EXPECT_EQ(Story, "Started Spawned Cleared Ended ");

    ended.at(0).OnCLoseWindowCallback();
    Run(1);
    Generator().KillAllEnemies();
    ASSERT_TRUE(RunUntil([&] { return ended.size() == 2; }));
    EXPECT_GT(RunData().Gold(), gold);
    EXPECT_TRUE(RunData().Xp() == xp && PickUp::PickUps().empty()) << "the last experience is thrown away";
    ended.at(0).OnCLoseWindowCallback();
    Run(1);
    EXPECT_FALSE(Story.ends_with("Won ")) << "an earlier wave's callback closes nothing";
    ended.at(1).OnCLoseWindowCallback();
    Step(2);
    EXPECT_EQ(Story, "Started Spawned Cleared Ended Started Spawned Cleared Ended Won ");
}

TEST_F(Waves, TheVeryFirstDayWaitsForTheStick) {
    const auto& started = Hear<EventWaveStarted>();
    StartDay("[{}]", 0);
    // Day 0 takes the first spawn position: the hero stands on its point, its objects are on and
    // those of the other position are off.
    EXPECT_EQ(Hero().Position(), Generator().SpawnPositions[0].HeroPoint->Position());
    EXPECT_TRUE(Generator().SpawnPositions[0].EnableObjects[0]->IsActive());
    EXPECT_FALSE(Generator().SpawnPositions[1].EnableObjects[0]->IsActive());
    Run(3);
    EXPECT_TRUE(started.empty());
    Broadcast(EventStartControl{});
    Run(0.6f);
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(Waves, FillersKeepTheFieldBetweenItsBounds) {
    const auto& created = Hear<EventEnemyCreate>();
    StartDay("[{MinEnemyOnScreen: 3, MaxEnemyOnScreen: 5, Enemys: [{EnemyTypeId: Fat, Count: 3, Time: 1}]}]");
    const auto kinds = [&] {
        std::vector<EnemyTypeId> all;
        for (const EventEnemyCreate& event : created)
            all.push_back(event.EnemyTypeId);
        return all;
    };
    Run(4);
    // One Fat, three fillers and the second Fat make 5, the maximum, so the third Fat has to wait.
    // The kill below leaves 4, still above the minimum of 3: no filler is due and the waiting Fat
    // takes the free place.
    EXPECT_THAT(kinds(), ElementsAre(Fat, Slow, Slow, Slow, Fat));
    Kill(created.front().Enemy);
    Run(1.1f);
    EXPECT_THAT(kinds(), ElementsAre(Fat, Slow, Slow, Slow, Fat, Fat)) << "the spawn that had no room is not lost";
}

TEST_F(Waves, ABossReportsItsHealthAndTakesTheWaveWithIt) {
    const auto& hits = Hear<EventBossDamage>();
    const auto& cleared = Hear<EventAllEnemiesDie>();
    StartDay("[{BossId: Venom, MinEnemyOnScreen: 2, Enemys: [{EnemyTypeId: Snork, Count: 99, Time: 0.5}]}]");
    Run(2);
    const Ref<Enemy> boss = Enemy::Enemys().front();
    ASSERT_EQ(boss->EnemyTypeId(), Venom);
    const int full = boss->HealthBar()->MaxHp();
    boss->HealthBar()->MakeDamage(30);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(std::tuple(hits.at(0).Damage, hits.at(0).Hp, hits.at(0).PrevHp), std::tuple(30, full - 30, full));

    Kill(boss);
    // Most of the 99 Snorks are still to come at this point, yet the boss's death alone must bring
    // the count to 0 and clear the wave.
    EXPECT_EQ(Generator().EnemiesCount(), 0);
    EXPECT_TRUE(RunUntil([&] { return !cleared.empty(); }, 2));
}

TEST_F(Waves, AKindWithoutATemplateIsNeitherAnnouncedNorCounted) {
    const auto& created = Hear<EventEnemyCreate>();
    StartDay("[{}]", 0);
    EXPECT_FALSE(Generator().CreateEnemy(NoMemberOf<EnemyTypeId>()));
    EXPECT_TRUE(created.empty());
    // A counted enemy that does not exist could never be killed, so the count has to stay at 0.
    EXPECT_EQ(Generator().EnemiesLive(), 0);
}

TEST_F(Waves, NewcomersAppearOffScreenAmongTheNearestOrFarthestFour) {
    // Day 0 waits for the stick, so no wave starts while the points are being drawn.
    StartDay("[{}]", 0);
    Run(2);
    std::set<float> near, far;
    // If the four candidates are equally likely, 100 draws miss one of them about once in 10^12
    // runs.
    for (int i = 0; i < 100; ++i) {
        near.insert(Generator().GetPoint(false).x);
        far.insert(Generator().GetPoint(true).x);
    }
    // Out of 20 to 70 the nearest four end at 50 and the farthest four begin at 40, so the two
    // sets share 40 and 50. The point in view would show up as 0.
    EXPECT_THAT(near, ElementsAre(20, 30, 40, 50));
    EXPECT_THAT(far, ElementsAre(40, 50, 60, 70));
    // Asking for more points than are hidden yields the six there are, without repeats to fill the
    // number.
    EXPECT_EQ(Generator().GetPoints(99).size(), 6u);
    EXPECT_EQ(Generator().GetPoints(2).size(), 2u);
}

TEST_F(Waves, WithEveryPointInViewTheyAppearInView) {
    StartDay("[{}]", 0, 0);
    Run(1);
    EXPECT_EQ(Generator().GetPoint(), Vector3(0, 0, 3));
    EXPECT_EQ(Generator().GetPoints(3).size(), 1u);
}

TEST_F(Waves, ATryOutUsesTheSpawnPointsThatThereAreAndEndsWithItsDummies) {
    const auto& won = Hear<EventLevelEnded>();
    // Has to be set before the day starts, because it is what turns the day into a try-out.
    Data().SaveData().BeforeTestGunId = GunId::Pistol;
    StartDay("[{}]", 1, 3);
    // Three hidden points and the one in view account for 4 of the 10.
    EXPECT_EQ(Generator().EnemiesLive(), 3 + 1 + 6);
    Generator().KillAllEnemies();
    // The win has to fall between 2.5 s and 3.5 s after the last dummy's death.
    Run(2.5f);
    EXPECT_TRUE(won.empty());
    Run(1);
    EXPECT_EQ(won.size(), 1u);
}

TEST_F(Waves, CleaningLeavesNothingAliveAndNothingToResume) {
    StartDay("[{BossId: BossBonusWave, Enemys: [{EnemyTypeId: Fast, Count: 99, Time: 0.2}]}]");
    Run(12);
    for (const Ref<Enemy>& enemy : Enemy::LivingWithin(Vector::Zero, 100))
        if (enemy->EnemyTypeId() == Fast)
            Kill(enemy, DamageType::Brutal);
    Run(1.5f);
    // Both lists are copied because cleaning empties the originals. They must hold something, or
    // the loops at the end would check nothing.
    const std::vector<Ref<PickUp>> drops = PickUp::PickUps();
    const std::vector<Ref<Enemy>> enemies = Enemy::Enemys();
    ASSERT_FALSE(enemies.empty() || drops.empty());
    // Sets up a run that could be resumed and a stopped clock, so that the checks below show Clean
    // undoing both.
    Data().InLevelProgress().InProgress = true;
    Time::SetScale(0);

    LevelCleaner::Instance()->Clean();
    // A second call right after the first must change nothing.
    LevelCleaner::Instance()->Clean();
    // Gives any timer that outlived the cleaning the chance to spawn something.
    Run(3);
    Drive("expect /timeScale == 1\nexpect /resume/InProgress == false\nexpect /enemies == 0");
    EXPECT_TRUE(Enemy::Enemys().empty());
    for (const Ref<PickUp>& drop : drops)
        EXPECT_FALSE(drop->Object().IsActive());
    for (const Ref<Enemy>& enemy : enemies)
        EXPECT_FALSE(enemy->Object().IsActive());
    EXPECT_FALSE(Hero().IsRunning() || Generator().IsRunning());
}

} // namespace
} // namespace game

/*
 * Checks the quests and the manager that picks, pays and clears them. The fixture owns its manager
 * and drives it by hand: waves are reported through OnWaveStarted, single quests go in through
 * Start, and kills are broadcast without any real enemy. Started records the quests in the order
 * in which the manager announces them. EveryQuest plays each quest file of the installed content
 * to its end, so new quest files are covered without a change here. A new manager does not reset
 * the run, so gems and saved progress carry over within a test.
 */
#include "engine/content/installation.h"
#include "engine/scene/world.h"
#include "game/hero/pickups/pick_up.h"
#include "game/level/enemy_generator.h"
#include "game/level/quests/kill_quests.h"
#include "game/level/quests/quests_manager.h"
#include "game/level/quests/timed_quests.h"
#include "game/level/traps/mines.h"
#include "game/level/zones/action_zone.h"
#include "support/game/level_test.h"

#include <set>

namespace game {
namespace {

class Quests : public LevelTest {
protected:
    Quests() { NewManager(); }

    // The old manager is destroyed before the new one exists. The list is emptied with it, so that
    // no pointer to an earlier manager's quest stays behind, and the recorder has to be hooked to
    // the new manager's own event.
    void NewManager() {
        Manager.emplace();
        Started.clear();
        Manager->OnQuestStarted.Add(&*Manager, [this](BaseQuest& quest) { Started.push_back(&quest); });
    }
    void StartDay(std::string_view quests) {
        WriteContent("settings/maps/main_street.yaml",
                     fmt::format("{{_levels: [{{Waves: [{{Duration: 30, Enemys: [{{EnemyTypeId: Simple, Count: 20, "
                                 "Time: 1}}]}}]}}], _quests: [{{_quests: {}}}]}}",
                                 quests));
        StartLevel();
        Disarm();
        Manager->Init();
    }
    void StartWave(WaveTypeId kind = WaveTypeId::Normal) {
        // Tells the manager directly, whatever the generator is doing. A quest due for this wave
        // has started by the time 3.1 s are over.
        Manager->OnWaveStarted({.WaveTypeId = kind});
        Run(3.1f);
    }
    BaseQuest& Start(std::string_view path) {
        // Works on a copy, so progress does not stay in the shared asset. The next line relies on
        // StartQuest announcing the quest before it returns.
        Manager->StartQuest(Asset<BaseQuest>(path)->Copy());
        return *Started.back();
    }
    /// A hero that has never moved does not count as standing still.
    void TakeAStep() {
        Steer({1, 0});
        Run(0.3f);
        ReleaseStick();
    }
    static void Report(int kills, EnemyTypeId kind = EnemyTypeId::Simple) {
        for (int i = 0; i < kills; ++i)
            Broadcast(EventEnemyDeath{.EnemyTypeId = kind});
    }

    std::optional<QuestsManager> Manager;
    std::vector<BaseQuest*> Started;
};

/// Every quest that the settings hold, by its file's name.
std::vector<std::string> AllQuests() {
    // A set, because two content folders may hold a quest of the same name and test names have to
    // be unique.
    std::set<std::string> names;
    for (const std::filesystem::path& folder : InstalledContentFolders()) {
        std::error_code absent;
        // With the error code a folder that has no quests gives an empty listing instead of
        // throwing.
        for (const auto& file : std::filesystem::directory_iterator(folder / "settings/quests", absent))
            if (file.path().extension() == ".yaml")
                names.insert(file.path().stem().string());
    }
    return {names.begin(), names.end()};
}

class EveryQuest : public Quests, public testing::WithParamInterface<std::string> {
protected:
    // An enemy template that does not build is reported once, by the loading check.
    void SetUp() override {
        for (const std::string& broken : BrokenEnemiesOf(Data().LevelsDataManager().BalanceForLevel()))
            LeaveToTheLoadingCheck(broken);
    }

    /// Goes to what there is to go to, or else kills what lives and takes its drops.
    void PlayForAMoment() {
        // A zone comes before a pick-up. The pick-up's height is multiplied by 0, so the hero
        // stays on the ground.
        if (const Ref<ActionZone> zone = World::Find<ActionZone>())
            Hero().Object().SetPosition(zone->Position());
        else if (const Ref<PickUp> pickUp = World::Find<PickUp>())
            Hero().Object().SetPosition(pickUp->Position() * Vector3(1, 0, 1));
        // The new enemy lives until the next call, which kills it, so repeated calls bring a
        // steady run of kills and drops.
        EnemyGenerator::Instance()->KillAllEnemies();
        EnemyGenerator::Instance()->CreateEnemy(EnemyTypeId::Simple);
        Run(1);
    }
};

TEST_P(EveryQuest, CanBeCompletedAndPaysEachTime) {
    StartLevel();
    Disarm();
    TakeAStep();
    HeroHealth().SetHealth(1'000'000);
    const auto& done = Hear<EventQuestDone>();
    for (size_t round = 1; round <= 2; ++round) {
        NewManager();
        PlayForAMoment();
        // Read after the first moment of play and just before the start, so the difference below
        // is the reward alone.
        const int gems = RunData().HC();
        const BaseQuest& quest = Start(fmt::format("settings/quests/{}", GetParam()));
        // A text key still visible in the description means that its text was not found.
        EXPECT_THAT(quest.GetDescription(), testing::Not(testing::HasSubstr("Quests.")));
        for (int second = 0; second < 60 && done.size() < round; ++second)
            PlayForAMoment();
        ASSERT_EQ(done.size(), round) << quest.Count;
        EXPECT_GT(quest.Reward, 0);
        EXPECT_EQ(RunData().HC() - gems, quest.Reward);
    }
}

// The file name becomes part of the test's name, and GoogleTest accepts just letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(, EveryQuest, testing::ValuesIn(AllQuests()), [](const auto& test) { return test.param; });

TEST_F(Quests, TheListComesFirstThenQuestsThatSuitTheWave) {
    StartDay("[{extends: settings/quests/kill, MaxCount: 2}]");
    StartWave(WaveTypeId::Boss);
    StartWave(WaveTypeId::Bonus);
    EXPECT_TRUE(Started.empty());
    StartWave();
    // The first quest is still open, so a second normal wave must not add another.
    StartWave();
    ASSERT_EQ(Started.size(), 1u);

    Report(5, EnemyTypeId::NotSet);
    EXPECT_EQ(Manager->CurrentQuestProgress(), 0);
    // Three kills against a MaxCount of 2 finish the quest once and pay one gem.
    Report(3);
    EXPECT_EQ(RunData().HC(), 1);
    EnemyGenerator::Instance()->SetTimeLeft(2.5f);
    // The next quest follows 5 s after the last one ended: none at 4.9 s, one at 5.1 s.
    Run(4.9f);
    EXPECT_EQ(Started.size(), 1u);
    Run(0.2f);
    ASSERT_TRUE(dynamic_cast<QuestSurvivalTime*>(Started.back()));
    EXPECT_EQ(Started.back()->MaxCount, 2);

    // One living enemy and no more to come is the situation that calls for the third kind of
    // quest.
    EnemyGenerator::Instance()->CreateEnemy(EnemyTypeId::GunTestBig);
    EnemyGenerator::Instance()->StopGeneration();
    // The 2 s to survive and the 5 s pause make 7, so the next quest has just started.
    Run(7.2f);
    ASSERT_TRUE(dynamic_cast<QuestKillEnemiesAlive*>(Started.back()));
    EnemyGenerator::Instance()->KillAllEnemies();
    // Longer than the pause, yet no fourth quest may follow.
    Run(8);
    EXPECT_EQ(Started.size(), 3u);
    EXPECT_EQ(Manager->CurrentQuestIndex(), 3);
}

TEST_F(Quests, AResumedRunGoesOnWhereItWasAndALaterRunStartsAfresh) {
    StartDay("[{extends: settings/quests/kill, MaxCount: 1}, settings/quests/kill]");
    Spawn("SaveProgressInLevelManager: {}");
    StartWave();
    Report(1);
    Run(5.1f);
    Report(3);
    Broadcast(EventWaveEnded{});

    // The new manager has seen none of these kills, so index 1 and progress 3 can come from the
    // saved run alone.
    NewManager();
    Manager->Init();
    StartWave();
    EXPECT_EQ(Manager->CurrentQuestIndex(), 1);
    EXPECT_EQ(Manager->CurrentQuestProgress(), 3);

    // Marks the saved run as over. One kill then finishes the first quest again, and the second
    // starts at 0 instead of the earlier 3.
    Data().InLevelProgress().InProgress = false;
    NewManager();
    Manager->Init();
    StartWave();
    Report(1);
    Run(5.1f);
    EXPECT_EQ(Started.size(), 2u);
    EXPECT_EQ(Manager->CurrentQuestProgress(), 0);
}

TEST_F(Quests, ClearingTakesAwayWhatWasPlacedAndPaysNothingEvenWithoutAHero) {
    StartLevel();
    for (const char* name : {"crates", "build_turrets", "lay_mines", "stay", "kill"})
        Start(fmt::format("settings/quests/{}", name));
    EXPECT_EQ(World::FindAll<ActionZone>().size(), 4u);
    // Clearing must not need the hero. It is put back before time runs on, as the rest of the
    // level expects one.
    PlayerController::SetInstance(nullptr);
    Manager->Clear();
    PlayerController::SetInstance(World::Find<PlayerController>());

    // Enough kills to finish the kill quest if it were still listening.
    Report(20);
    Run(8);
    EXPECT_FALSE(World::Find<ActionZone>());
    EXPECT_FALSE(World::Find<Mine>());
    EXPECT_EQ(RunData().HC(), 0);
}

TEST_F(Quests, AStepSpoilsARepeatableStayAndTheAirStrikeFollowsItsEnd) {
    WriteContent("strict_stay.yaml", "{extends: settings/quests/stay, _isRepeatable: true}");
    StartLevel();
    Disarm();
    const Ref<Enemy> target = SpawnEnemy(EnemyTypeId::GunTestBig, {20, 0, 0});
    TakeAStep();
    // The two differ in _isRepeatable alone, so the same step shows both outcomes: strict falls
    // back to 0 and lenient keeps its 3 s.
    const BaseQuest& strict = Start("strict_stay");
    const BaseQuest& lenient = Start("settings/quests/stay");
    Run(3.1f);
    TakeAStep();
    EXPECT_EQ(strict.Count, 0);
    EXPECT_EQ(lenient.Count, 3);
    // Nothing else attacks the target, since the hero is disarmed, so lost health means that the
    // strike has come.
    EXPECT_TRUE(RunUntil([&] { return target->HealthBar()->HpPercent() < 1; }, 6));
}

} // namespace
} // namespace game

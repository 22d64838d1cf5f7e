/*
 * Drives the task manager through game events, clock changes and a restored save, and reads the
 * outcome from the tasks, the save and the menu. Many tests first deal a fixed set of tasks into
 * the save and bind the manager to it, since the game's own draw cannot be predicted; events then
 * raise the counts. Two lists run side by side, picked by the flag of Achievements(): false gives
 * the one replaced after a day, true the one replaced after seven.
 */
#include "engine/ui/label.h"
#include "game/foundation/events/interface_events.h"
#include "game/foundation/pool.h"
#include "game/services/social/social_data_manager.h"
#include "game/services/tasks/achievement_kinds.h"
#include "game/services/tasks/achievements_manager.h"
#include "support/game/skill_test.h"
#include "support/game/widget_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum DailyAchievementId;

AchievementsManager& Tasks() {
    return Data().AchievementsManager();
}

// Also answers for tasks that are in neither list, which lets tests check that an undealt task has
// not counted.
Achievement& Task(DailyAchievementId id) {
    return *Tasks().GetAchievement(id);
}

/// Makes the lists hold just these tasks, with nothing done.
void Deal(const std::vector<DailyAchievementId>& ids) {
    Data().SaveData().DailyAchievementsProgress.clear();
    for (const DailyAchievementId id : ids)
        Data().SaveData().DailyAchievementsProgress[id] = std::make_shared<AchievementSaveData>();
    // The save was changed behind the manager's back, so it has to take up the new records before
    // events can count in them.
    Tasks().BindSavedLists();
}

void Finish(DailyAchievementId id) {
    // The full MaxCount() is enough from any starting progress, because a count stops at its
    // maximum.
    Task(id).AddProgress(Task(id).MaxCount());
}

using TaskLists = GameTest;

TEST_F(TaskLists, ANewPlayerDrawsFullListsAndKeepsThemOverARestart) {
    StartData();
    EXPECT_EQ(Tasks().Achievements(false).size(), 5u);
    EXPECT_EQ(Tasks().Achievements(true).size(), 5u);
    const auto drawn = Data().SaveData().DailyAchievementsProgress.Keys();

    Restart(2);
    StartData();
    EXPECT_EQ(Data().SaveData().DailyAchievementsProgress.Keys(), drawn);
    EXPECT_EQ(Tasks().Achievements(true).size(), 5u);
}

TEST_F(TaskLists, EachListIsReplacedOnceItsPeriodIsOverButAWaitingPrizeStays) {
    StartData();
    // LevelsPass_20 belongs to the longer list and the other four to the daily one, so the daily
    // list is one short of its usual five. That shows below whether it has been replaced.
    Deal({Kill_1000, LevelsPass_4, KillWithGunType_AK_500, CoinsCollect_10000, LevelsPass_20});
    Broadcast(EventLevelEnded{});
    Finish(KillWithGunType_AK_500);
    Finish(Kill_1000);
    Tasks().TakePrize(Kill_1000);

    // Exactly 24 hours is not yet over: the dealt four remain, and only the extra second further
    // down brings a fresh list of five.
    Calendar::Simulate(Tasks().LastDayTime() + 24h);
    Tasks().CheckReset();
    EXPECT_EQ(Tasks().Achievements(false).size(), 4u);

    Calendar::Shift(1s);
    Tasks().CheckReset();
    ASSERT_EQ(Tasks().Achievements(false).size(), 5u);
    // The AK task is finished but its prize is untaken, so it stays with its 500 and moves to the
    // front. Kill_1000 was claimed and LevelsPass_4 stood at 1 of 4; if either is drawn again, it
    // starts from 0.
    for (const auto& [id, task] : Tasks().Achievements(false))
        EXPECT_EQ(task->Count(), id == KillWithGunType_AK_500 ? 500 : 0) << EnumName(id);
    EXPECT_EQ(Tasks().Achievements(false).Keys().front(), KillWithGunType_AK_500);
    // The longer list is untouched by the daily change and keeps the one level passed before it.
    EXPECT_EQ(Task(LevelsPass_20).Count(), 1);

    // With the day and the second already gone, this is one second past seven days, so both lists
    // are replaced and hold five tasks each.
    Calendar::Shift(6 * 24h);
    Tasks().CheckReset();
    Broadcast(EventLevelEnded{});
    EXPECT_EQ(Data().SaveData().DailyAchievementsProgress.size(), 10u);
    // The draw decides whether these two are present. A drawn one counts the single level ended
    // since, and one left out must not react to the event at all.
    for (const DailyAchievementId id : {LevelsPass_4, LevelsPass_20})
        EXPECT_EQ(Task(id).Count(), Data().SaveData().DailyAchievementsProgress.Contains(id) ? 1 : 0);
}

TEST_F(TaskLists, AfterARestoreTasksCountInTheRestoredRecord) {
    StartData();
    Deal({LevelsPass_4});
    Broadcast(EventLevelEnded{});
    // The copy holds LevelsPass_4 with a count of 1. The deal after it stands for different local
    // progress that the restore must displace.
    const std::string cloud = Data().SaveData().SaveString();
    Deal({Kill_1000, LevelsPass_4});

    Data().SaveData().Load(cloud);
    // Load() changes the save alone; this event is what makes the manager turn to the loaded
    // records.
    Data().SocialDataManager().OnRecordRestored.Raise();
    Broadcast(EventLevelEnded{});
    Broadcast(EventEnemyDeath{});
    EXPECT_THAT(Tasks().Achievements(false).Keys(), ElementsAre(LevelsPass_4));
    // Read from the save and not from the task: 1 restored and 1 new make 2. Had the task kept its
    // old record, the save would still say 1.
    EXPECT_EQ(Data().SaveData().DailyAchievementsProgress.At(LevelsPass_4)->Count, 2);
    EXPECT_EQ(Task(Kill_1000).Count(), 0);
}

TEST_F(TaskLists, EveryTaskOfThePoolHasATextAndAPrizeThatARowCanShow) {
    StartData();
    Deal(Data().AchievementsStaticData().Achievements().Keys());
    for (const auto& [id, task] : Data().AchievementsStaticData().Achievements()) {
        // A brace left in the text would be a placeholder that was not filled in.
        EXPECT_EQ(task->Description().find('{'), std::string::npos) << task->Description();
        // A random prize must have been settled into a concrete one by now, since a row has to
        // show what it is.
        EXPECT_FALSE(std::dynamic_pointer_cast<PrizeRandom>(task->Prize())) << EnumName(id);
        EXPECT_GT(task->MaxCount(), 0);
    }
    // Addresses are compared, not contents: 51 must yield the very same list as 50.
    EXPECT_EQ(&Data().AchievementsStaticData().PrizesForChest(50), &Data().AchievementsStaticData().PrizesForChest(51));
}

using TaskKinds = SkillTest;

TEST_F(TaskKinds, EachCountsOnlyItsOwnEvents) {
    const auto death = [](EnemyTypeId kind) { Broadcast(EventEnemyDeath{.EnemyTypeId = kind}); };
    Deal(Data().AchievementsStaticData().Achievements().Keys());
    Carry({GunId::Bat, GunId::Pistol});
    death(EnemyTypeId::Explosable); // No hero holds anything yet.
    StartLevel();
    // FatFast counts as a kind of Fat, which is why KillType_Fat_10 expects 1.
    for (const EnemyTypeId kind : {EnemyTypeId::Simple, EnemyTypeId::FatFast, EnemyTypeId::Explosable})
        death(kind);
    // Spending does not lower a count. The two gains make 18000, which CoinsCollect_100000 shows
    // in full and CoinsCollect_10000 cuts to its maximum.
    for (const int coins : {9000, -500, 9000})
        Data().ResourceDataManager().AddSC(coins, "test");
    Broadcast(EventLevelEnded{});
    Broadcast(EventQuestDone{});
    Broadcast(EventMapOpened{});
    Broadcast(EventLevelUpGun{.Id = GunId::Bat, .Level = Level::Level19});

    // Kill_1000 includes the death before the level and reaches 4, while the bat tasks miss it and
    // see 3 kills, one of them explosive. Kills go to the bat in hand, so the pistol gets none,
    // yet a passed level counts for the pistol because it is carried. Level 19 is a grade for the
    // bat but not yet the top one.
    const std::pair<DailyAchievementId, int> counts[] = {
        {Kill_1000, 4},
        {KillType_Fat_10, 1},
        {KillWithGunType_Bat_500, 3},
        {KillWithGunType_Pistol_500, 0},
        {KillWithGunType_Bat_Explosible_10, 1},
        {KillWithGunType_Axe_Explosible_10, 0},
        {CoinsCollect_10000, 10000},
        {CoinsCollect_100000, 18000},
        {GetAdsTicketsTimes_3, 0},
        {LevelsPassPistol_2, 1},
        {LevelsPassMP5_2, 0},
        {Complette_missions_10, 1},
        {DailyAchievementId::LocationUnlocked, 1},
        {GradeGunType_Bat_3, 1},
        {GradeGunType_Pistol_3, 0},
        {MaxGradeGun, 0},
    };
    for (const auto& [id, count] : counts)
        EXPECT_EQ(Task(id).Count(), count) << EnumName(id);
    Broadcast(EventLevelUpGun{.Id = GunId::Bat, .Level = Level::Level20});
    EXPECT_TRUE(Task(MaxGradeGun).IsCompleted());
}

TEST_F(TaskKinds, SkillTasksWaitForTheTopGrade) {
    Deal({MaxSkill_Random, DailyAchievementId::MaxAllSkills});
    StartLevel();
    // Checks before each grade that the task is still open, so completing it early fails too. The
    // event follows the grade, and a listener that looks at the skill finds the new value.
    const auto maxOut = [](const std::shared_ptr<Skill>& skill, DailyAchievementId unfinished) {
        while (skill->CanGrade()) {
            EXPECT_FALSE(Task(unfinished).IsCompleted());
            Manager().GradeSkill(skill->Id, HeroId::Hero1);
            Broadcast(EventSkillUp{.Skill = skill});
        }
    };

    // The task names its skill inside markup. Searching with the enclosing brackets keeps a name
    // from matching as part of a longer one.
    for (const auto& [id, skill] : Manager().Skills())
        if (Task(MaxSkill_Random).Description().find(">" + skill->GetName() + "<") != std::string::npos)
            maxOut(skill, MaxSkill_Random);
    EXPECT_TRUE(Task(MaxSkill_Random).IsCompleted());

    // Skills are maxed until the limit of normal skills is reached. One already at its top grade
    // passes through maxOut() without effect.
    for (const auto& [id, skill] : Manager().Skills())
        if (Manager().IsNormalSkill(id) && !Manager().IsSkillLimitExcited())
            maxOut(skill, DailyAchievementId::MaxAllSkills);
    EXPECT_TRUE(Task(DailyAchievementId::MaxAllSkills).IsCompleted());
}

TEST_F(TaskKinds, OnlyWhatThePlayerCanDoIsDrawn) {
    EXPECT_TRUE(Task(KillWithGunType_Pistol_500).IsCanBeSelected());
    for (const auto id : {KillWithGunType_Bat_500, LevelsPassBat_2, GradeGunType_Bat_3, MaxGradeGun})
        EXPECT_FALSE(Task(id).IsCanBeSelected()) << EnumName(id);
    EXPECT_EQ(Task(KillType_Fat_10).IsCanBeSelected(), Data().LevelsDataManager().CountOfEnemy(EnemyTypeId::Fat) > 0);

    // A reference into the saved gun, so each assignment below changes what the tasks see at once.
    Level& pistol = Data().GunDataManager().Gun()->Level;
    pistol = Level::Level17;
    EXPECT_TRUE(Task(GradeGunType_Pistol_3).IsCanBeSelected());
    EXPECT_TRUE(Task(MaxGradeGun).IsCanBeSelected());
    // Three more grades fit from 17, ending at 20, but not from 18. A single level-up is still
    // possible there, and at 20 nothing is.
    pistol = Level::Level18;
    EXPECT_FALSE(Task(GradeGunType_Pistol_3).IsCanBeSelected());
    EXPECT_TRUE(LevelUpAnyGun().IsCanBeSelected());
    pistol = Level::Level20;
    EXPECT_FALSE(LevelUpAnyGun().IsCanBeSelected());

    EXPECT_TRUE(Task(DailyAchievementId::LocationUnlocked).IsCanBeSelected());
    Data().LevelsDataManager().SetCurrentMap(MapId::Map7);
    EXPECT_FALSE(Task(DailyAchievementId::LocationUnlocked).IsCanBeSelected());
}

using TasksMenu = WidgetTest;

TEST_F(TasksMenu, ListsTheClaimableFirstAndTheClaimedLastAboveACountdown) {
    Show("  Tasks: {extends: ui/menu/tasks/menu}");
    Deal({Kill_1000, LevelsPass_4, Complette_missions_10, CoinsCollect_10000});
    Finish(Kill_1000);
    Tasks().TakePrize(Kill_1000);
    Finish(CoinsCollect_10000);
    // Leaves 2 h 5 min 9.5 s until the replacement; the label drops the half second and shows
    // days, hours, minutes and seconds.
    Calendar::Simulate(Tasks().ResetDate(false) - 2h - 5min - 9500ms);
    At("Tasks").SetActive(true);

    std::vector<std::string> progress;
    for (const SceneObject* row : At("Tasks//List/Content").Children())
        progress.push_back(row->Find("Progress/Text")->GetComponent<Label>()->Text());
    EXPECT_THAT(progress, ElementsAre("10000/10000", "0/4", "0/10", "1000/1000"));
    EXPECT_EQ(Get<Label>("Tasks//Time").Text(), "00:02:05:09");

    // Left open across the replacement, it shows the new list and counts to the next.
    Drive("clock 7569\nwait 1.1");
    EXPECT_THAT(Get<Label>("Tasks//Time").Text(), testing::StartsWith("00:23:59:"));
    progress.clear();
    for (const SceneObject* row : At("Tasks//List/Content").Children())
        if (row->IsActive())
            progress.push_back(row->Find("Progress/Text")->GetComponent<Label>()->Text());
    ASSERT_EQ(progress.size(), 5u);
    EXPECT_EQ(progress.front(), "10000/10000");
    // Even if Kill_1000 were drawn again, it would read 0/1000.
    EXPECT_THAT(progress, testing::Not(testing::Contains("1000/1000")));
}

TEST_F(TasksMenu, KeysAskedForFlyToTheChestsKey) {
    Show("  Tasks: {extends: ui/menu/tasks/menu}");
    At("Tasks").SetActive(true);
    Step();
    Broadcast(EventShowKeyAnimation{.Count = 3, .From = {100, 100, 0}});
    Run(0.95f);
    EXPECT_EQ(At(".").GetComponentsInChildren<Pooled>().size(), 3u);
}

TEST_F(TasksMenu, ItsButtonComesOnTheThirdDayWithABadgeForWhatIsWaiting) {
    StartData();
    const auto spawnAt = [this](int day, int progress) -> SceneObject& {
        // Both values matter: Level 2 without progress is too early, and the first bit of progress
        // brings the button. Each call spawns a new canvas, so the button decides afresh.
        Data().LevelsDataManager().MapProgress() = {.Level = day, .Progress = progress};
        SceneObject& canvas = Spawn("Canvas: {}\nchildren: {Tasks: {extends: ui/menu/tasks/button}}");
        Step();
        return *canvas.Find("Tasks/Button");
    };
    EXPECT_FALSE(spawnAt(1, 50).IsActive());
    EXPECT_FALSE(spawnAt(2, 0).IsActive());
    EXPECT_TRUE(spawnAt(2, 1).IsActive());

    // The same badge is kept through the steps below, so it has to follow finishing and claiming
    // without being spawned again.
    const SceneObject& badge = *spawnAt(3, 0).Find("Badge");
    Deal({LevelsPass_20});
    Finish(LevelsPass_20);
    EXPECT_TRUE(badge.IsActiveInHierarchy());
    Tasks().TakePrize(LevelsPass_20);
    EXPECT_FALSE(badge.IsActive());
}

} // namespace
} // namespace game

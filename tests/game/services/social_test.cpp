/*
 * Follows scores, achievements and the cloud copy of the save from the game to the games service.
 * With the fake service the tests decide when a sign-in completes, what the cloud slot holds and
 * which operation fails; the last tests use the desktop service and its own screens. Syncing
 * compares the two records and either uploads the local one or restores the cloud one, so the
 * tests look at both sides afterwards.
 */
#include "engine/scene/scenes.h"
#include "game/services/social/social_buttons.h"
#include "game/services/social/social_data_manager.h"
#include "game/services/social/social_manager.h"
#include "platform/desktop/outside/standing_rows.h"
#include "support/game/services_test.h"

namespace game {
namespace {

using namespace testing;
using platform::CloudStatus;

SocialDataManager& Social() {
    return Data().SocialDataManager();
}

class GamesService : public ServicesTest {
protected:
    /// What the callback heard, if it was called.
    std::optional<bool> Sync() {
        // Stays empty if the callback is not called, so comparing with false also catches a sync
        // that never answers.
        std::optional<bool> result;
        Social().CheckSaves({Forever(), [&](bool isUploaded) { result = isUploaded; }});
        Step(3);
        return result;
    }
};

TEST_F(GamesService, OnlyImprovementsAreStoredAndPostedAndTheBestWaitForTheSignIn) {
    // The sign-in now hangs until Release, which leaves time to report scores before it.
    Games->IsSlow = true;
    Start();
    SocialManager::ReportScore(120, "board");
    SocialManager::ReportScore(90, "board");
    Social().SetAchievementProgress(AchievementId::BossTV, 40);
    SocialManager::Init();
    EXPECT_THAT(Games->Posts, IsEmpty());
    // Start and Init together make one attempt, since the first is still under way.
    EXPECT_EQ(Games->SignIns, 1);

    Games->Release();
    Step();
    // 240 is below the stored 250 and is not posted; 250 and 260 are.
    for (const int score : {250, 240, 260})
        Social().SetLeaderboardScore(score, MapId::Survival);
    // The same progress as before the sign-in is no improvement, so the list holds it once.
    Social().SetAchievementProgress(AchievementId::BossTV, 40);
    // 1999 passes the mark of 1000 and unlocks that achievement alone.
    Social().UnlockAchievementsByScore(1999);
    EXPECT_THAT(Games->Posts, ElementsAre("board 120", "achievement_boss_tv 40", "leaderboard_survival 250",
                                          "leaderboard_survival 260", "achievement_make1000_gold 100"));

    Relaunch();
    Start();
    // Both are read from the local store after the relaunch, without a new report.
    EXPECT_EQ(Social().LeaderboardScore(LeaderboardId::Survival), 260);
    EXPECT_THAT(Social().AchievementsUnlocked(), ElementsAre(AchievementId::Make1000Gold));
}

TEST_F(GamesService, OldPlayersGetTheirAchievementsOnceAtTheFirstSignInThatWorks) {
    Games->IsOnline = false;
    // Progress made before any sign-in: three maps, the first at level 5. It is turned into
    // achievements at the sign-in, while the Survival map adds none.
    Start(R"({"Maps": {"0": {"Level": 5}, "1": {}, "2": {}}})");
    Data().LevelsDataManager().UnlockMap(MapId::Survival);
    Games->IsOnline = true;
    SocialManager::Init();
    Step();
    EXPECT_THAT(Games->Posts, ElementsAre("achievement_map2 100", "achievement_map3 100", "achievement_boss_rugby 100",
                                          "achievement_boss_jumper 100"));
    // These are posted without being entered as unlocked in the local store.
    EXPECT_THAT(Social().AchievementsUnlocked(), IsEmpty());

    // The save has to be written for the next launch to know that the posting is done.
    Data().SaveData().Save();
    Relaunch();
    Start();
    EXPECT_THAT(Games->Posts, IsEmpty());
}

TEST_F(GamesService, AScreenButtonSignsInFirstAndIsNeverLeftDead) {
    Games->IsOnline = false;
    Start("{}", "  Open: {extends: ui/widgets/achievements_button}");
    Drive("tap AchievementsButton\nwait 0.1");
    // The sign-in fails while offline, and the player gets a hint in place of a screen.
    EXPECT_THAT(Hints, SizeIs(1));

    Games->IsSlow = true;
    Drive("tap AchievementsButton");
    EXPECT_FALSE(Get<Button>("Open").IsInteractable());
    // Switching the button off and on makes it usable again although the sign-in has not answered,
    // so it can be tapped a second time.
    At("Open").SetActive(false);
    At("Open").SetActive(true);
    Drive("tap AchievementsButton");
    Games->IsOnline = true;
    Games->Release();
    Step();
    // Two taps waited for the same sign-in, yet the screen opens once.
    EXPECT_THAT(Games->Screens, ElementsAre("achievements"));
    EXPECT_TRUE(Get<Button>("Open").IsInteractable());
}

TEST_F(GamesService, TheFirstDifferenceDecidesWhichRecordIsBetter) {
    // The parameters stand in order of weight, from maps down to coins.
    const auto record = [](int maps, int level, int parts, int gems, int coins) {
        auto save = std::make_shared<SaveData>();
        for (int map = 0; map < maps; ++map)
            save->Maps[static_cast<MapId>(map)] = std::make_shared<MapProgressSave>();
        (save->HeroItems[HeroItemId::None] = std::make_shared<HeroItemSave>())->Level = static_cast<Level>(level);
        (save->GunGrades[GunGradeId::None] = std::make_shared<GunGradeSave>())->Parts = parts;
        save->HC = gems;
        save->Gold = coins;
        return save;
    };
    const auto plain = record(2, 5, 5, 100, 4000);
    // Every candidate wins at one field, and those after it are lower or equal. With 2 maps each,
    // level 6 beats level 5 even against 100 gems and 4000 coins.
    for (const auto& better : {record(3, 0, 0, 0, 0), record(2, 6, 0, 0, 0), record(2, 5, 6, 0, 0),
                               record(2, 5, 5, 101, 0), record(2, 5, 5, 100, 5000)}) {
        EXPECT_TRUE(SocialDataManager::IsCloudBetterSave(*plain, *better));
        EXPECT_FALSE(SocialDataManager::IsCloudBetterSave(*better, *plain));
    }
    // Equal records give no reason to replace the local one.
    EXPECT_FALSE(SocialDataManager::IsCloudBetterSave(*plain, *plain));
    // A cloud record without maps does not win, not even with 9 against 0 in every other field.
    EXPECT_FALSE(SocialDataManager::IsCloudBetterSave(*record(0, 0, 0, 0, 0), *record(0, 9, 9, 9, 9)));
}

TEST_F(GamesService, ACloudCopyThatCannotBeReadChangesNeitherRecord) {
    Start();
    const std::string local = Data().SaveData().SaveString();
    // Two failures of the service, then three texts that arrive but cannot be read: cut short, of
    // the wrong type and empty.
    const std::tuple<std::optional<CloudStatus>, std::string, std::string_view> cases[] = {
        {CloudStatus::OpenFailed, "{}", "Error opening saved game: OpenFailed"},
        {CloudStatus::Failed, "{}", "Error loading from cloud: Failed"},
        {{}, "{\"Gold\": ", ""},
        {{}, "{\"Gold\": []}", ""},
        {{}, "", ""}};
    for (const auto& [failure, text, error] : cases) {
        Games->ReadFailure = failure;
        Games->Slot = text;
        EXPECT_EQ(Sync(), false) << text;
        // Neither side may change: uploading here would overwrite a copy that might still be good.
        EXPECT_EQ(Games->Slot, text);
        EXPECT_EQ(Data().SaveData().SaveString(), local);
        const std::string errors = TakeErrors();
        // Only the service failures count as errors. Unreadable text is just noted in the log,
        // which is checked after the loop.
        EXPECT_EQ(errors.empty(), !failure);
        EXPECT_THAT(errors, HasSubstr(error));
    }
    EXPECT_THAT(Logged(), HasSubstr("Cannot read the record SaveData from the cloud: SaveData from the cloud:"));
}

TEST_F(GamesService, ACloudCopyOfNoneOfTheRecordsFieldsGivesWayToTheRecordHere) {
    Start();
    // Makes the local record differ from a fresh one, so a wrong restore would be noticed.
    Data().ResourceDataManager().AddSC(1234, "test");
    const std::string local = Data().SaveData().SaveString();
    for (const std::string text : {"{}", R"({"asd":"sdf"})"}) {
        Games->Slot = text;
        // Such text can be read but holds no progress, so unlike the unreadable copies it is
        // replaced by an upload.
        EXPECT_EQ(Sync(), true) << text;
        EXPECT_EQ(Games->Slot, local);
        EXPECT_EQ(Data().SaveData().SaveString(), local);
    }
}

TEST_F(GamesService, SyncingFailsWhileSignedOutOrWhenTheUploadDoes) {
    Games->IsOnline = false;
    Start();
    EXPECT_EQ(Sync(), false);

    // Signed in again, the sync now gets as far as the upload and has to pass that failure on.
    Games->IsOnline = true;
    Games->WriteFailure = CloudStatus::Failed;
    SocialManager::Init();
    Step();
    EXPECT_EQ(Sync(), false);
    EXPECT_THAT(TakeErrors(), HasSubstr("Error saving to cloud"));
}

TEST_F(GamesService, TheToolButtonDeletesAndSaysSoOnlyWhenItWorked) {
    Games->Slot = "{}";
    Games->WriteFailure = CloudStatus::OpenFailed;
    Start();
    // Release builds leave the tools out; here they are shown by hand.
    SceneObject& cheats = *Template<>("ui/services/cheat_panel").Instantiate();
    cheats.SetActive(true);
    cheats.Find("Tools")->SetActive(true);
    // Raises the click directly, without going through the screen as the later tap does.
    cheats.Find("Tools/DeleteCloudSave")->GetComponent<DeleteCloudSavesButton>()->Clicked.Raise();
    Step();
    EXPECT_THAT(TakeErrors(), HasSubstr("Error deleting cloud save"));
    // The success message must wait for the service's answer, not follow the tap.
    EXPECT_THAT(Logged(), Not(HasSubstr("Cloud saves deleted")));

    Games->WriteFailure.reset();
    Drive("tap DeleteCloudSavesButton\nwait 0.1");
    EXPECT_THAT(Logged(), HasSubstr("Cloud saves deleted"));
    // The slot is gone altogether, not merely holding an empty record.
    EXPECT_FALSE(Games->Slot);
}

using LocalGames = WidgetTest;

TEST_F(LocalGames, SyncingKeepsTheBetterRecordEitherWay) {
    // A restore loads the menu, so that scene has to exist.
    WriteContent("scenes/menu.yaml", "children: {}");
    StartData();
    Step();
    int restores = 0;
    Social().OnRecordRestored.Add(Forever(), [&] { ++restores; });
    // Changes only the gems, so they alone decide which record is better. The callback may be
    // null.
    const auto syncWith = [this](int gems) {
        Data().SaveData().HC = gems;
        Social().CheckSaves(nullptr);
        Run(0.5f);
    };

    // 10 and then 20 go up to the cloud. The 15 that follows loses to the stored 20, which is
    // restored.
    syncWith(10);
    syncWith(20);
    EXPECT_EQ(restores, 0);
    // Restoring has to start game time again as well, which would go unnoticed at the normal
    // scale.
    Time::SetScale(0);
    syncWith(15);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(Data().ResourceDataManager().HC(), 20);
    EXPECT_EQ(Scenes::ActiveIndex(), StaticData::MenuScene);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LocalGames, ItsScreensShowWhatWasEarnedInEarlierLaunches) {
    StartData();
    Social().SetLeaderboardScore(1234, LeaderboardId::Survival);
    Social().SetAchievementProgress(AchievementId::Map7, SocialDataManager::Unlocked);
    // Gives the service a few frames to take in the posts before the restart.
    Step(2);

    Restart();
    Show("  Open: {extends: ui/widgets/leaderboards_button}");
    // The score comes from the previous launch and is shown with its thousands separated.
    EXPECT_THAT(Drive("tap LeaderboardsButton\nwait 0.1\nui\ntap Leaderboards/Window/Panel/Close"), HasSubstr("1,234"));
    SocialManager::ShowAchievements();
    EXPECT_THAT(Drive("wait 0.1\nui"), HasSubstr("On the Air"));
}

// Compares the rows of the screen with the identifiers of the enum, leaving out Default. The match
// is exact apart from order, so a missing row fails as much as a surplus one.
TEST_F(LocalGames, EveryAchievementHasItsRow) {
    StartData();
    std::vector<std::string> rows;
    for (const auto& row : Template<>("ui/services/achievements")->GetComponentsInChildren<platform::StandingRow>())
        rows.push_back(row->Id);
    std::vector<std::string> ids;
    for (const AchievementId id : EnumValues<AchievementId>())
        if (id != AchievementId::Default)
            ids.push_back(Social().SocialData().GetAchievementId(id));
    EXPECT_THAT(rows, UnorderedElementsAreArray(ids));
}

} // namespace
} // namespace game

/*
 * Launches the game from its loading scene, index 0, and checks which scene it goes on to and what
 * it leaves in the preferences. A test first stores records or installs fake services, then calls
 * Load, since the loader reads them while it runs. With no record it goes to the intro, with one
 * to the menu, and with a playable unfinished run to that run's map.
 */
#include "engine/scene/scenes.h"
#include "game/data/record/save_data.h"
#include "platform/preference_store.h"
#include "support/fake_services.h"
#include "support/game_test.h"

namespace game {
namespace {

// Indices in the order in which the scenes are written below, counted from 1 because the loader
// itself is 0.
constexpr int Intro = 1;
constexpr int Menu = 2;
constexpr int DriveIn = 4;

class Loader : public GameTest {
protected:
    /// Only the loader is real, so that what is stored is its work alone.
    Loader() {
        for (const char* scene : {"intro", "menu", "main_street", "drive_in"})
            WriteContent(fmt::format("scenes/{}.yaml", scene), "name: Empty");
    }

    static void Store(std::string_view key, std::string_view text) {
        platform::Current().Preferences->SetString(key, text);
    }

    /// The scene that it goes on to.
    int Load() {
        Launch();
        // Waits at most 10 s for the loader to leave its scene; if it stays, the check fails and 0
        // is returned.
        EXPECT_TRUE(RunUntil([] { return Scenes::ActiveIndex() != 0; }, 10));
        return Scenes::ActiveIndex();
    }
};

TEST_F(Loader, GivesUpOnAMediationServiceThatNeverStarts) {
    platform::Install<platform::FakeAdvertisements>(platform::Current().Advertisements).IsSlow = true;
    EXPECT_EQ(Load(), Intro);
    // About 5 s more than the 2.2 s of an ordinary first launch: that is how long the loader waits
    // for the service before it goes on.
    EXPECT_NEAR(Time::Real(), 7.2f, 0.2f);
}

TEST_F(Loader, AFirstLaunchStoresTheFirstRunRecordAndGoesToTheIntro) {
    platform::Install<platform::FakeDevice>(platform::Current().Device);
    EXPECT_EQ(Load(), Intro);
    EXPECT_NEAR(Time::Now(), 2.2f, 0.2f);
    // The whole text is compared, so a new field, another default or a changed order of fields
    // shows up here. Checks keeps its own order and is not sorted.
    EXPECT_EQ(
        platform::Current().Preferences->GetString("SaveData"),
        R"({"Heroes":{"0":{"Id":0,"Level":0,"HeroItemIds":[],"GunId":10,"GunIds":[10]}},"GunGrades":{},"HeroItems":{},)"
        R"("Guns":{"10":{"Level":0,"Parts":1,"Id":10,"GradeIds":[]}},"Levels":{"0":{"Progress":0}},)"
        R"("Maps":{"0":{"Level":0,"Progress":0,"Wave":0}},"Timers":{},)"
        R"("LastPlayedMapProgress":{"Level":0,"Progress":0,"Wave":0},"ChestIndex":{},"AchievementsProgress":{},)"
        R"("LeaderboardsScore":{},"ActiveHero":0,"ActiveHeros":[0],"CurrentMap":0,"AdsCoins":0,"KillCoins":0,)"
        R"("Progress":0,"MainProgress":0,"Gold":4000,"HC":100,"Keys":0,"Energy":30,"LastUpdateEnergyTime":"",)"
        R"("IsReviewDone":false,"Vibration":true,"MusicVolume":0.5,"SoundVolume":0.5,"Language":42,"QualityId":0,)"
        R"("DailyChestSave":{"LastChestTime":"","ChestIndex":0,"GradeIndex":0},)"
        R"("DailyRewardSave":{"LastChestTime":"","ChestIndex":0,"GradeIndex":0},"Checks":[8,5,13,15],)"
        R"("BeforeTestGunId":0,"DailyAchievementsChestSave":)"
        R"({"ChestIndex":0,"KeysCount":0,"LastDayCheckTime":"","LastWeekCheckTime":""},"DailyAchievementsProgress":{}})");
}

TEST_F(Loader, OnlyAStrongDeviceStartsOnHighQuality) {
    using enum platform::PlatformKind;
    // Android needs both 8 processors and 6000 of graphics memory: 5999 fails by one, and 7
    // processors fail even with 8000. IOS gets high quality whatever the two numbers, here 2 and
    // 0.
    const std::tuple<platform::PlatformKind, int, int, QualityId> cases[] = {{Android, 8, 6000, QualityId::High},
                                                                             {Android, 8, 5999, QualityId::Low},
                                                                             {Android, 7, 8000, QualityId::Low},
                                                                             {IOS, 2, 0, QualityId::High}};
    for (const auto& [kind, processors, memory, quality] : cases) {
        // Each case is a launch of its own; the device has to be in place before Load, where the
        // quality is chosen.
        Restart();
        platform::Install<platform::FakeDevice>(platform::Current().Device).Facts = {
            .Platform = kind, .ProcessorCount = processors, .GraphicsMemory = memory};
        Load();
        EXPECT_EQ(SaveData::Current().QualityId, quality) << processors << " " << memory;
    }
}

TEST_F(Loader, AnOlderRecordIsRepairedOnTheWayToTheMenu) {
    // The hero has a gun but no list of guns, and no hero is active. The repair makes the list
    // from the gun, [10], and puts hero 0 among the active ones.
    Store("SaveData", R"({"Heroes":{"0":{"GunId":10}},"ActiveHeros":[],"Maps":{"0":{"Level":3}}})");
    EXPECT_EQ(Load(), Menu);
    Drive("expect /record/Heroes/0/GunIds == [10]\nexpect /record/ActiveHeros == [0]");
    EXPECT_TRUE(SaveData::Current().Checks.Contains(CheckId::NoMoreInterstitials));
}

TEST_F(Loader, AnUnfinishedRunIsResumedOnlyIfItCanBePlayed) {
    // An unknown map or a wave outside the map's range, 999 or -1, sends the player to the menu. A
    // bad quest number alone does not: the run is resumed, and the -4 is gone from the stored
    // record.
    const std::pair<const char*, int> cases[] = {{R"("MapId":1,"Wave":1)", DriveIn},
                                                 {R"("MapId":1,"CurrentQuest":-4)", DriveIn},
                                                 {R"("MapId":77)", Menu},
                                                 {R"("MapId":1,"Wave":999)", Menu},
                                                 {R"("MapId":1,"Wave":-1)", Menu}};
    for (const auto& [run, scene] : cases) {
        Restart();
        Store("SaveData", R"({"Maps":{"0":{"Level":5},"1":{}},"CurrentMap":1})");
        // Doubled braces stand for single ones in the format, so the case's fields land inside the
        // JSON object.
        Store("InLevelProgress", fmt::format(R"({{"InProgress":true,{}}})", run));
        EXPECT_EQ(Load(), scene) << run;
        // A run that cannot be played is also marked as no longer in progress.
        Drive(fmt::format("expect /resume/InProgress == {}", scene != Menu));
        EXPECT_THAT(platform::Current().Preferences->GetString("InLevelProgress"),
                    testing::Not(testing::HasSubstr("-4")));
    }
}

} // namespace
} // namespace game

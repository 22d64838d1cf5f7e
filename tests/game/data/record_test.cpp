/*
 * Checks how the player's record and the record of a run in progress are stored, read back and
 * repaired. The tests write text straight into the preference store or hand it to StartData, then
 * look at the values in memory, at what the store holds afterwards and at the log. Restart drops
 * what is in memory, so the next use reads the store again. The later tests launch the whole game,
 * to show that a record with unknown ids can be carried through the menus and a level.
 */
#include "game/data/data_manager.h"
#include "platform/preference_store.h"
#include "platform/services.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class Record : public GameTest {
protected:
    static platform::PreferenceStore& Store() { return *platform::Current().Preferences; }
};

TEST_F(Record, EveryFieldSurvivesARestartWithItsMapsInOrder) {
    // The fields have values of their own, so one that is dropped or swapped shows in the
    // comparison. The maps are not in numeric order, 1 before -1 and 751 before 1, so sorting the
    // keys would fail. The leaderboard score is 2^53 + 1, which a double cannot hold exactly.
    const std::string text =
        R"({"Heroes":{"2":{"Id":2,"Level":3,"HeroItemIds":[30,1],"GunId":121,"GunIds":[121]}},)"
        R"("GunGrades":{"33":{"Level":1,"Parts":2,"Id":33}},"HeroItems":{"30":{"Level":3,"Parts":4,"Id":30}},)"
        R"("Guns":{"121":{"Level":5,"Parts":6,"Id":121,"GradeIds":[33]},"300":{"Level":0,"Parts":0,"Id":300,"GradeIds":[]}},)"
        R"("Levels":{"7":{"Progress":8}},)"
        R"("Maps":{"1":{"Level":9,"Progress":10,"Wave":11},"-1":{"Level":1,"Progress":2,"Wave":3}},)"
        R"("Timers":{"6":"20270101000000"},"LastPlayedMapProgress":{"Level":12,"Progress":13,"Wave":14},)"
        R"("ChestIndex":{"7":15},"AchievementsProgress":{"41":16},"LeaderboardsScore":{"101":9007199254740993},)"
        R"("ActiveHero":2,"ActiveHeros":[2,0],"CurrentMap":-1,"AdsCoins":17,"KillCoins":18,"Progress":19,)"
        R"("MainProgress":20,"Gold":21,"HC":22,"Keys":23,"Energy":24,"LastUpdateEnergyTime":"20270102000000",)"
        R"("IsReviewDone":true,"Vibration":false,"MusicVolume":0.3,"SoundVolume":0.7,"Language":30,"QualityId":2,)"
        R"("DailyChestSave":{"LastChestTime":"a","ChestIndex":25,"GradeIndex":26},)"
        R"("DailyRewardSave":{"LastChestTime":"b","ChestIndex":27,"GradeIndex":28},"Checks":[15,1,99],)"
        R"("BeforeTestGunId":10,"DailyAchievementsChestSave":)"
        R"({"ChestIndex":29,"KeysCount":30,"LastDayCheckTime":"c","LastWeekCheckTime":"d"},)"
        R"("DailyAchievementsProgress":{"751":{"Count":31,"IsPrizeTaken":true},"1":{"Count":0,"IsPrizeTaken":false}}})";
    ASSERT_TRUE(SaveData::Current().Load(text));
    SaveData::Current().Save();
    Restart();
    EXPECT_EQ(SaveData::Current().SaveString(), text);
}

TEST_F(Record, UnreadableTextIsPutAsideAndThePreviousRecordTakesItsPlace) {
    // The texts are empty, cut short, wrong in type, null where an object belongs, too large for
    // 32 bits, an array, or nested 100000 deep. Several begin with a valid Gold of 5, which must
    // not be taken over when a later part fails.
    const std::string broken[] = {"", R"({"Gold":5,)", R"({"Gold":5,"HC":"many"})", R"({"Gold":5,"Guns":{"10":null}})",
                                  R"({"Gold":99999999999})", "[]", std::string(100000, '['),
                                  // A record of none of its fields is somebody else's.
                                  "{}", R"({"asd":"sdf"})"};
    for (const std::string& text : broken) {
        SaveData::Current().Gold = 77;
        // A save moves the stored text into the place of the previous copy. Two saves put 77 in
        // both places, so spoiling the main one leaves a good copy behind.
        SaveData::Current().Save();
        SaveData::Current().Save();
        Store().SetString("SaveData", text);
        Restart();

        EXPECT_EQ(SaveData::Current().Gold, 77) << text.substr(0, 40);
        // The default tells a missing key from a stored empty text, which is the first case in the
        // list.
        EXPECT_EQ(Store().GetString("SaveData.Unreadable", "absent"), text);
    }
}

TEST_F(Record, AResumeRecordOfNoneOfItsFieldsGivesWayToThePreviousAndOneOfSomeIsRead) {
    for (const std::string text : {"{}", R"({"asd":"sdf"})"}) {
        Restart();
        InLevelProgress run;
        run.InProgress = true;
        run.Wave = 3;
        // Saved twice for the same reason as above: the previous copy must hold wave 3 before the
        // main one is replaced.
        run.Save();
        run.Save();
        Store().SetString("InLevelProgress", text);
        std::vector<std::string> warnings;
        // Keeps the warnings that mention a record, so that the check below can ask for exactly
        // one and ignore other lines.
        const LogListener listener([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning && line.find("record") != std::string_view::npos)
                warnings.emplace_back(line);
        });
        StartData();
        EXPECT_TRUE(Data().InLevelProgress().InProgress) << text;
        EXPECT_EQ(Data().InLevelProgress().Wave, 3) << text;
        EXPECT_EQ(Store().GetString("InLevelProgress.Unreadable"), text);
        EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("InLevelProgress: it holds none of the record's fields")));
    }

    Restart();
    // One known field is enough for the text to be accepted. Unknown fields are ignored, and
    // missing ones keep their first-run values, such as 100 for HC.
    Store().SetString("SaveData", R"({"Gold":5,"FromANewerBuild":true})");
    Store().SetString("InLevelProgress", R"({"Wave":2})");
    StartData();
    EXPECT_EQ(Data().ResourceDataManager().SC(), 5);
    EXPECT_EQ(Data().ResourceDataManager().HC(), 100);
    EXPECT_EQ(Data().InLevelProgress().Wave, 2);
    EXPECT_FALSE(Store().HasKey("SaveData.Unreadable"));
}

TEST_F(Record, WithoutAGoodCopyTheFirstRunValuesStay) {
    // Nothing was saved before, so there is no previous copy to turn to. Both texts start with a
    // good field, and Gold staying at 4000 instead of 5 shows that a failed read leaves nothing
    // half applied.
    Store().SetString("SaveData", R"({"Gold":5,"HC":[]})");
    Store().SetString("InLevelProgress", R"({"InProgress":true,"Wave":"x"})");
    StartData();
    EXPECT_EQ(Data().ResourceDataManager().SC(), 4000);
    EXPECT_FALSE(Data().InLevelProgress().InProgress);
}

TEST_F(Record, ASecondLoadKeepsChangesAndAClearedRecordIsGone) {
    SaveData::Current().Save();
    // The store still holds 4000 at this point. The second Load must not read it over the change
    // in memory.
    SaveData::Current().Gold = 1;
    SaveData::Current().Load();
    EXPECT_EQ(SaveData::Current().Gold, 1);
    SaveData::Current().SetToDefault();
    EXPECT_EQ(SaveData::Current().Gold, 4000);

    InLevelProgress run;
    run.SkillsToChoose = 5;
    run.Save();
    // Clear has to reach the stored copy as well, or the Load of a new object would bring back 5
    // instead of the first-run 3.
    run.Clear();
    InLevelProgress next;
    next.Load();
    EXPECT_EQ(next.SkillsToChoose, 3);
}

TEST_F(Record, WakingRepairsLevelsAndSlotsAndBearsIdsWithoutSettings) {
    // The pistol has no slot for the butt, 20; nothing is numbered NoMember, 300.
    StartData(
        R"({"Guns":{"10":{"Level":25,"GradeIds":[20,300,10]},"300":{"GradeIds":[10]}},"GunGrades":{"20":{},"300":{},"10":{}},
                  "HeroItems":{"300":{}},"Heroes":{"0":{"GunId":10,"GunIds":[10],"HeroItemIds":[300]}},"ActiveHeros":[0,0]})");
    const GunSave& pistol = *Data().GunDataManager().Gun();
    EXPECT_EQ(pistol.Level, Level::Level20);
    EXPECT_THAT(pistol.GradeIds, ElementsAre(NoMemberOf<GunGradeId>(), GunGradeId::Aim));

    Data().InitInLevelManagers();
    EXPECT_THAT(Data().HeroDataManager().ActiveHeroes(), ElementsAre(HeroId::Hero1));
    // The worn item 300 adds nothing, so health is the hero's bare value at Level1.
    EXPECT_EQ(Data().GetHeroValue(PlayerParameterId::Hp),
              Data().HeroDataManager().HeroSettings()->GetValue(PlayerParameterId::Hp, Level::Level1));
    // Owned things without settings are not offered for equipping either.
    EXPECT_FALSE(Data().ItemsDataManager().IsCanEquipHeroItem());
    EXPECT_FALSE(Data().GunDataManager().IsCanEquipGunGrade());
    // Saving after the repairs shows that the unknown gun's attachments and the unknown worn item
    // are written back as they were read.
    Data().PlayerDataManager().Save();
    Drive("expect /record/Guns/300/GradeIds == [10]\nexpect /record/Heroes/0/HeroItemIds == [300]");
}

TEST_F(Record, EquipmentWithoutSettingsIsPassedOverFromTheLoaderToALevelAndStays) {
    // Nothing has the number NoMember, 300, so a hero, gun, item or attachment of that number cannot be used.
    const std::pair<std::string_view, std::string_view> records[] = {
        {R"("ActiveHero":300)", "expect /record/ActiveHero == 300"},
        {R"("Heroes":{"0":{"GunId":10,"GunIds":[10]},"300":{"GunId":300,"GunIds":[300]}},"ActiveHero":300,"ActiveHeros":[300,0])",
         "expect /record/ActiveHeros == [300,0]\nexpect /record/Heroes/300/GunIds == [300]"},
        {R"("Guns":{"10":{},"300":{}},"GunGrades":{"300":{}},"HeroItems":{"300":{}},)"
         R"("Heroes":{"0":{"GunId":300,"GunIds":[300],"HeroItemIds":[300]}})",
         "expect /record/Heroes/0/GunIds == [300]\nexpect /record/Heroes/0/HeroItemIds == [300]"},
        {R"("Guns":{"300":{}},"Heroes":{"0":{"GunId":300,"GunIds":[300]}})",
         "expect /record/Guns/300/Level == 0\nexpect /record/Guns/10/Level == 0"},
        {R"("Heroes":{},"Guns":{})", "expect /record/Heroes/0/GunIds == [10]"},
        // Nor is a carried gun that is not owned.
        {R"("Guns":{"20":{}},"Heroes":{"0":{"GunId":10,"GunIds":[10]}})", "expect /record/Heroes/0/GunIds == [10]"},
    };
    // Each pair holds fields of a record and what must stand in it after play. Unknown ids are
    // kept, while a record with no usable gun has the pistol to play with: the fourth gains gun 10
    // and the fifth gets its hero back carrying it.
    for (const auto& [record, check] : records) {
        Restart();
        // The record's text goes in as it stands, so it has to be a list of fields without the
        // outer braces.
        Store().SetString("SaveData",
                          fmt::format(R"({{"Maps":{{"0":{{"Level":3}}}},"Checks":[1,2,3,4,7],{}}})", record));
        Launch();
        // The script opens the inventory tabs, where equipment is shown, and then plays for a
        // while, where it is used. An unknown id that is not passed over would stop it on the way.
        EXPECT_NO_THROW(Drive(R"(until SelectLevelMenu
                 tap Tabs/Inventory
                 wait 1
                 tap SubTabs/Items
                 tap SubTabs/Attachments
                 tap SubTabs/Guns
                 tap Tabs/Levels
                 wait 1
                 tap SelectLevelMenu._playButton
                 until EnemyGenerator
                 autoplay 20
                 expect /hp > 0)"))
            << record;
        // Checked after the play, so that whatever the menus and the level did to the record is
        // included.
        EXPECT_NO_THROW(Drive(check)) << record;
    }
}

TEST_F(Record, ADayFarPastTheAuthoredOnesOpensTheDailyChestAtOnce) {
    // A day of two billion is close to the 32-bit limit and far too many to go through one by one,
    // so finding its prizes must not take time or memory in proportion to the day. One tap takes
    // the chest from index 1 to 2.
    Store().SetString("SaveData", R"({"Maps":{"0":{"Level":2000000000}},"Checks":[1,2,3,4,7],)"
                                  R"("DailyChestSave":{"LastChestTime":"20270101000000","ChestIndex":1}})");
    Launch();
    Drive(
        "until DailyChestButton\nwait 1\ntap DailyChestButton._button\nexpect /record/DailyChestSave/ChestIndex == 2");
}

} // namespace
} // namespace game

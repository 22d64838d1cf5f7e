#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text/font.h"
#include "game/data/data_manager.h"
#include "game/foundation/local_notifications.h"
#include "game/foundation/localization/localization_manager.h"
#include "support/fake_device.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class Localization : public GameTest {
protected:
    void ReadTable(std::string_view text) {
        WriteContent("table/texts.csv", text);
        LocalizationManager::Read("table");
    }
};

TEST_F(Localization, CellsAreTrimmedUnquotedAndFilledIn) {
    ReadTable("Key, English\r\n"
              "Spaced ,  Hello \r\n"
              "\n"
              ",no key\n"
              "Comma,\"One, two\",beyond the header\n"
              "Lines,\"One\ntwo[Newline]three\"\n"
              "Markers,One[comma][newline]two\n"
              "Split,One[Newline]Rest,Two\n"
              "Order,{1} of {0}\n");
    const std::pair<const char*, const char*> cases[] = {
        {"Spaced", "Hello"},      {"Comma", "One, two"}, {"Lines", "One\ntwo\nthree"},
        {"Markers", "One,\ntwo"}, {"Split", "One"},      {"Rest", "Two"}};
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Localize(key), text);
    EXPECT_EQ(Localize("Order", 5, "two"), "two of 5");
}

TEST_F(Localization, ABadRowStopsTheReadingAndKeepsWhatCameBefore) {
    for (const std::string bad : {"Short", "First,Again"}) {
        Restart();
        EXPECT_THROW(ReadTable("Key,English\nFirst,One\n" + bad + "\nLast,Two"), ContentError) << bad;
        EXPECT_EQ(Localize("First"), "One");
        EXPECT_FALSE(LocalizationManager::HasKey("Last"));
    }
}

TEST_F(Localization, NothingFallsBackOnAnotherLanguage) {
    WriteContent("table/more.csv", "Key,English\nOnlyEnglish,Yes");
    ReadTable("Key,English,Russian\nBoth,Yes,Da");
    LocalizationManager::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(Localize("OnlyEnglish"), "");
    EXPECT_EQ(TakeErrors(), "Translation not found: OnlyEnglish\n");

    LocalizationManager::SetLanguage(SystemLanguage::Thai);
    EXPECT_THAT([] { Localize("Both"); }, testing::ThrowsMessage<std::out_of_range>("Language not found: Thai"));
}

TEST_F(Localization, TheLanguageButtonGoesRoundAndLabelsFollowWithTheirFonts) {
    ReadTable("Key,English,Chinese\nYes,Yes,Shi");
    StartData();
    Step();
    const Asset<Font> chinese("fonts/chinese");
    LocalizationManager::SetEnabledLanguages({SystemLanguage::English, SystemLanguage::Chinese});
    LocalizationManager::SetFontsToChange({{SystemLanguage::Chinese, {{Asset<Font>(Label::DefaultFont), chinese}}}});
    SceneObject& object = Spawn("{Button: {}, LanguageButton: {}, Label: {}, LocalizedText: {LocalizationKey: Yes}}");
    const Label& label = *object.GetComponent<Label>();
    Step();

    object.GetComponent<Button>()->Clicked.Raise();
    EXPECT_EQ(label.Text(), "Shi");
    EXPECT_TRUE(label.GetFont() == chinese);
    Drive("expect /record/Language == 6");
    object.GetComponent<Button>()->Clicked.Raise();
    EXPECT_EQ(label.Text(), "Yes");
}

class Reminders : public GameTest {
protected:
    /// When each pending reminder is due, from now.
    std::multimap<std::string, std::chrono::minutes> Due() const {
        std::multimap<std::string, std::chrono::minutes> due;
        for (const platform::Notification& reminder : Scheduler->Pending)
            due.emplace(reminder.Data, round<std::chrono::minutes>(reminder.DeliveryTime - Calendar::LocalNow()));
        return due;
    }

    std::shared_ptr<platform::FakeNotifications> Scheduler = std::make_shared<platform::FakeNotifications>();
};

TEST_F(Reminders, EveryStartMovesTheRetentionRemindersAndGivesThemDifferentTexts) {
    for (int start = 0; start < 2; ++start) {
        Calendar::Shift(24h);
        LocalNotifications notifications(Scheduler);
        notifications.Initialize();
        Run(2.5f);
    }
    EXPECT_EQ(Due(), (decltype(Due()){{"RetentionIdDay1", 24h}, {"RetentionIdDay3", 72h}, {"RetentionIdDay7", 168h}}));
    OrderedSet<std::string> texts;
    for (const platform::Notification& reminder : Scheduler->Pending)
        EXPECT_TRUE(texts.Add(reminder.Body));
}

TEST_F(Reminders, OneReplacesThePendingOneOfItsKindOnceTheSchedulerIsReady) {
    StartData();
    Step();
    LocalNotifications notifications(Scheduler);
    notifications.Initialize();
    notifications.ScheduleDailyChest(24);
    EXPECT_TRUE(Due().empty());

    Step();
    notifications.ScheduleEnergy(90);
    notifications.ScheduleEnergy(30);
    Data().DailyChestDataManager().NextChestTime();
    Data().DailyChestDataManager().NextDayReward();
    EXPECT_EQ(Due(), (decltype(Due()){{"DailyChest", 8h}, {"DailyReward", 24h}, {"Energy", 30min}}));
    EXPECT_EQ(LocalNotifications::NumericId("Energy"), 97264706);
    for (const platform::Notification& reminder : Scheduler->Pending) {
        EXPECT_EQ(reminder.Id, LocalNotifications::NumericId(reminder.Data)) << reminder.Data;
        EXPECT_EQ(std::tie(reminder.LargeIcon, reminder.SmallIcon, reminder.Group),
                  std::make_tuple("ic_large", "ic_notification", "DefaultChannelId"))
            << reminder.Data;
        EXPECT_TRUE(reminder.ShouldAutoCancel) << reminder.Data;
    }
}

} // namespace
} // namespace game

/*
 * Covers the text tables, the choice of language and the reminders shown outside the game. Tables
 * are written as CSV content and read by folder; each row gives a key and one text for each
 * language in the first line. Mistakes in a table are gathered as problems with file and line,
 * while a text missing at lookup is logged as an error or thrown. The reminders go to a fake
 * scheduler, whose pending list the tests compare with the clock.
 */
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
    // Reads the whole folder, so a file that a test has put beside texts.csv is loaded as well.
    void ReadTable(std::string_view text) {
        WriteContent("table/texts.csv", text);
        LocalizationManager::Read("table");
    }
};

TEST_F(Localization, CellsAreTrimmedUnquotedAndFilledIn) {
    // Inside quotes, [Newline] is a line break in the text, but outside them it ends the row: the
    // line of Split gives two rows, Split with One and Rest with Two. The lower-case [newline]
    // breaks the line within an unquoted text. Empty lines and rows without a key do no harm.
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
    // The numbers in braces pick the argument, whatever its place in the text: {1} is "two" and
    // {0} is 5.
    EXPECT_EQ(Localize("Order", 5, "two"), "two of 5");
}

// A slip costs its own row at most: the content check lists the problems, and the game goes on with the rest.
TEST_F(Localization, ABadRowIsReportedAtItsLineAndTheRestLoads) {
    // Lines are counted from the header as 1. The quoted key is allowed to span two lines and
    // causes no problem. Of two rows with one key the first stays, and a short row keeps the texts
    // that it has.
    ReadTable("Key,English,German\n"
              "First,One,Eins\n"
              "Short,Kurz\n"
              "Long,A, b,C\n"
              "First,Again,Noch\n"
              "\"Quoted\nkey\",Q,Q\n"
              "Last,Two,Zwei");
    std::vector<std::string> problems;
    for (const auto& [place, key, what] : LocalizationManager::TableProblems())
        problems.push_back(fmt::format("{}: {}: {}", place, key, what));
    EXPECT_THAT(
        problems,
        testing::ElementsAre(
            "table/texts.csv:3: Short: the row of Short has 2 cells where the first line has 3, so it has no "
            "German",
            "table/texts.csv:4: Long: the row of Long has 4 cells where the first line has 3: a comma in a text "
            "is written inside quotes or as [comma]",
            "table/texts.csv:5: First: First is given twice"));
    EXPECT_EQ(Localize("First"), "One");
    EXPECT_EQ(Localize("Short"), "Kurz");
    EXPECT_EQ(Localize("Last"), "Two");
    LocalizationManager::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(Localize("Last"), "Zwei");
    // Problems of a table are only listed, not logged as errors.
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Localization, AQuoteThatIsNotClosedIsReportedWhereItOpens) {
    ReadTable("Key,English\nFirst,One\nSecond,\"Two\nThird,Three\n");
    ASSERT_EQ(LocalizationManager::TableProblems().size(), 1u);
    EXPECT_EQ(LocalizationManager::TableProblems().front().Place, "table/texts.csv:3");
    EXPECT_EQ(Localize("First"), "One");
}

TEST_F(Localization, NothingFallsBackOnAnotherLanguage) {
    // This file has no Russian column, so its key yields an empty text and an error in Russian
    // instead of the English text.
    WriteContent("table/more.csv", "Key,English\nOnlyEnglish,Yes");
    ReadTable("Key,English,Russian\nBoth,Yes,Da");
    LocalizationManager::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(Localize("OnlyEnglish"), "");
    EXPECT_EQ(TakeErrors(), "Translation not found: OnlyEnglish\n");

    // A language that no table has is a harder failure than a missing text: the lookup throws.
    LocalizationManager::SetLanguage(SystemLanguage::Thai);
    EXPECT_THAT([] { Localize("Both"); }, testing::ThrowsMessage<std::out_of_range>("Language not found: Thai"));
}

TEST_F(Localization, TheLanguageButtonGoesRoundAndLabelsFollowWithTheirFonts) {
    ReadTable("Key,English,Chinese\nYes,Yes,Shi");
    StartData();
    Step();
    const Asset<Font> chinese("fonts/chinese");
    LocalizationManager::SetEnabledLanguages({SystemLanguage::English, SystemLanguage::Chinese});
    // Maps the default font to the Chinese one for that language only; the label's font has to
    // change together with its text.
    LocalizationManager::SetFontsToChange({{SystemLanguage::Chinese, {{Asset<Font>(Label::DefaultFont), chinese}}}});
    SceneObject& object = Spawn("{Button: {}, LanguageButton: {}, Label: {}, LocalizedText: {LocalizationKey: Yes}}");
    const Label& label = *object.GetComponent<Label>();
    Step();

    object.GetComponent<Button>()->Clicked.Raise();
    EXPECT_EQ(label.Text(), "Shi");
    EXPECT_TRUE(label.GetFont() == chinese);
    // The choice is kept in the record as the language's number. The next click passes the end of
    // the two enabled languages and comes back to English.
    Drive("expect /record/Language == 6");
    object.GetComponent<Button>()->Clicked.Raise();
    EXPECT_EQ(label.Text(), "Yes");
}

class Reminders : public GameTest {
protected:
    /// When each pending reminder is due, from now.
    std::multimap<std::string, std::chrono::minutes> Due() const {
        // A multimap, so that two reminders of one kind would both show. Rounding to minutes hides
        // the few seconds between scheduling and reading.
        std::multimap<std::string, std::chrono::minutes> due;
        for (const platform::Notification& reminder : Scheduler->Pending)
            due.emplace(reminder.Data, round<std::chrono::minutes>(reminder.DeliveryTime - Calendar::LocalNow()));
        return due;
    }

    // Outlives each LocalNotifications that a test creates, as pending reminders do between two
    // starts of the game.
    std::shared_ptr<platform::FakeNotifications> Scheduler = std::make_shared<platform::FakeNotifications>();
};

TEST_F(Reminders, EveryStartMovesTheRetentionRemindersAndGivesThemDifferentTexts) {
    // Two starts a day apart share the scheduler. Had the second not moved the reminders, those of
    // the first would still be listed, 24 h nearer.
    for (int start = 0; start < 2; ++start) {
        Calendar::Shift(24h);
        LocalNotifications notifications(Scheduler);
        notifications.Initialize();
        // The retention reminders come some time after Initialize, not at the first step; the test
        // below takes one step and finds none.
        Run(2.5f);
    }
    // The outer parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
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
    // Asked for before the scheduler is ready, so nothing is pending yet. In the end the chest is
    // due in 8 h, not in these 24.
    notifications.ScheduleDailyChest(24);
    EXPECT_TRUE(Due().empty());

    Step();
    // Of the two energy reminders only the later call counts, 30 minutes, even though it is due
    // sooner. The chest and the reward are scheduled by their data manager, not by a direct call.
    notifications.ScheduleEnergy(90);
    notifications.ScheduleEnergy(30);
    Data().DailyChestDataManager().NextChestTime();
    Data().DailyChestDataManager().NextDayReward();
    EXPECT_EQ(Due(), (decltype(Due()){{"DailyChest", 8h}, {"DailyReward", 24h}, {"Energy", 30min}}));
    // The id is worked out from the name of the kind, so a kind has the same number at every
    // start. The fixed value guards against a change in how it is worked out.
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

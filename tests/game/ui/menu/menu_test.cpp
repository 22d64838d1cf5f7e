/*
 * Loads the whole menu scene over a JSON player record and plays it by script, checking which
 * screen opens, what the tabs, maps, prizes and popups do, and whether the layout holds on several
 * window shapes. Open is the usual way in: it starts the data, marks the start help as done, lets
 * the test change the record and only then loads the scene, since the menu decides on loading what
 * to show. Hear collects the events of one type from the moment it is called, so it goes before
 * Open when the opening itself is under test. Tests that loop over records call Restart between
 * them.
 */
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "game/data/data_manager.h"
#include "game/foundation/events/events.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/ui/menu/daily/popup_daily_reward.h"
#include "game/ui/menu/levels/levels_menu.h"
#include "game/ui/menu/popups/animated_popup.h"
#include "game/ui/menu/popups/popup_hint.h"
#include "game/ui/menu/screens/screen_manager.h"
#include "game/ui/menu/shop/shop_packs.h"
#include "game/ui/menu/shop/shop_view.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// The real menu scene.
class MenuTest : public GameTest {
protected:
    /// `prepare` changes the player record before the menu opens.
    void Open(std::string_view record, const std::function<void()>& prepare = [] {}) {
        StartData(record);
        // Otherwise the start help could come up over the menu and take part in the test.
        Data().SetCheckDone(CheckId::StartLevelHelp);
        prepare();
        Scenes::Load(StaticData::MenuScene);
        Step(4);
    }

    template <class E>
    std::vector<E>& Hear() {
        // The handler shares ownership of the list, which is why a reference to it may be
        // returned: the list lives as long as the subscription does.
        const auto heard = std::make_shared<std::vector<E>>();
        Bus<E>().Add(Forever(), [heard](const E& event) { heard->push_back(event); });
        return *heard;
    }

    static SceneObject& At(std::string_view path) {
        // The path is looked up below the Safe object of the screen manager. The result is
        // dereferenced unchecked, so the path must exist in the loaded scene.
        return *World::Find<ScreenManager>()->Object().Find(fmt::format("Safe//{}", path));
    }
    static std::string TextAt(std::string_view path) { return At(path).GetComponent<Label>()->Text(); }
    static std::string ShownScreen() { return World::Find<game::Screen>()->Object().Name(); }
};

// Three parts and enough coins make a level-up affordable, which opens the Inventory. With no
// coins it falls back to Levels. A CurrentMap of -1 leads to Survival even though 900 coins would
// pay for the level-up.
TEST_F(MenuTest, OpensWhereThePlayerHasBusiness) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Maps": {"0": {"Level": 3}}})", "Levels"},
        {R"({"Guns": {"%": {"Parts": 3}}})", "Inventory"},
        {R"({"Guns": {"%": {"Parts": 3}}, "Gold": 0})", "Levels"},
        {R"({"Guns": {"%": {"Parts": 3}}, "Gold": 900, "CurrentMap": -1})", "Survival"},
    };
    for (const auto& [record, screen] : cases) {
        Open(ReplaceAll(record, "%", std::to_string(static_cast<int>(GunId::Pistol))));
        EXPECT_EQ(ShownScreen(), screen) << record;
        // Drops the data and scene of this record, so the next case starts from its own.
        Restart();
    }
}

TEST_F(MenuTest, ATryOutEndsInTheShop) {
    Open("{}", [] {
        const auto gun = std::make_shared<GunSave>();
        gun->Id = GunId::Rocket;
        // Set before the scene loads, because the menu looks for a tried gun when it opens. The
        // gun must not end up among the owned ones.
        Data().GunDataManager().SetTestGun(gun);
    });
    EXPECT_EQ(ShownScreen(), "Shop");
    EXPECT_FALSE(Data().GunDataManager().GunSave(GunId::Rocket));
}

TEST_F(MenuTest, LockedTabsOnlyGiveHints) {
    Open("{}");
    const auto& hints = Hear<EventShowHint>();
    Drive("tap Tabs/PVP\ntap Tabs/Survival\ntap Tabs/Levels");
    // Three taps give two hints, since Levels is open to the player. The count is asserted because
    // both entries are read below.
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].Text, Localize("Menu.Hint.ComingSoon"));
    EXPECT_EQ(hints[1].Text, Localize("Menu.Hint.UnlockLevelFirst", LocalizedName(MapId::Map2)));
    EXPECT_EQ(ShownScreen(), "Levels");

    // The map is unlocked with the menu open, so the tab must check the lock at the tap and not
    // remember it from loading.
    Data().LevelsDataManager().UnlockMap(MapId::Map2);
    Drive("tap Tabs/Survival");
    EXPECT_EQ(ShownScreen(), "Survival");
}

TEST_F(MenuTest, ALockedTabsHintRisesClearOfTheShownScreensPlayButton) {
    Open(R"({"Maps": {"0": {"Level": 3}}})", [] { Data().LevelsDataManager().UnlockMap(MapId::Map2); });
    for (const auto& [tab, play] :
         {std::pair("Levels", "Levels//Action/Play"), std::pair("Survival", "Survival/Play")}) {
        SCOPED_TRACE(tab);
        // The first wait lets the screen change finish, the second lets the bubble rise to its
        // resting place before it is measured.
        Drive(fmt::format("tap Tabs/{}\nwait 0.5\ntap Tabs/PVP\nwait 0.6", tab));
        const Rect bubble = Element::Of(*World::Find<PopupHint>()->Object().Find("Bubble")).ScreenRect();
        const Rect button = Element::Of(At(play)).ScreenRect();
        // Screen y grows upwards, so the bubble must lie wholly above the button or wholly below
        // it.
        EXPECT_TRUE(bubble.Min.y > button.Max().y || bubble.Max().y < button.Min.y)
            << "the bubble spans " << bubble.Min.y << " to " << bubble.Max().y << ", Play " << button.Min.y << " to "
            << button.Max().y;
        // Lets this hint run out, so that the next case measures a bubble of its own.
        Drive("wait 2.5");
    }
}

// Passed to Open as its preparation. A level equal to DaysToUnlockNextMap is what makes the map
// finished.
void FinishFirstMap() {
    LevelsDataManager& levels = Data().LevelsDataManager();
    levels.MapProgress(MapId::Map1).Level = levels.Map(MapId::Map1)->DaysToUnlockNextMap;
}

TEST_F(MenuTest, AFinishedMapOpensTheNextAndThenAsksForAReview) {
    // Both lists listen before Open, as the unlocking begins with the scene.
    const auto& opened = Hear<EventMapOpened>();
    const auto& reviews = Hear<EventShowReviewPopup>();
    Open("{}", FinishFirstMap);
    Drive("wait 1.5");
    // The steps run in order: after 1.5 seconds the map is opened but the old one is still shown
    // without Play, by 2.5 the new one is on screen, and by 2.8 the review is asked for. The
    // review must not come before the new map is shown.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(TextAt("Display/Name"), LocalizedName(MapId::Map1));
    EXPECT_FALSE(At("Action/Play").IsActive());
    Drive("wait 1");
    EXPECT_EQ(TextAt("Display/Name"), LocalizedName(MapId::Map2));
    EXPECT_TRUE(reviews.empty());
    Drive("wait 0.3");
    EXPECT_EQ(reviews.size(), 1u);
}

TEST_F(MenuTest, LeavingDuringAnUnlockWiresNothingTwice) {
    // The review is marked done so that its popup stays away. Four energy can't pay for a day, and
    // an update time far in the future keeps it from refilling meanwhile.
    Open(R"({"IsReviewDone": true, "Energy": 4, "LastUpdateEnergyTime": "29990101000000"})", FinishFirstMap);
    const auto& refusals = Hear<EventNoEnergy>();
    // Leaves for the shop while the unlock is still playing and returns after it would have ended.
    // If coming back wired Play again, one tap would raise two refusals.
    Drive("tap Tabs/Shop\nwait 3\ntap Tabs/Levels\ntap Action/Play");
    EXPECT_EQ(refusals.size(), 1u);
}

TEST_F(MenuTest, SwipesBrowseAsFarAsTheFirstLockedMap) {
    Open(R"({"Maps": {"0": {"Level": 3}}})");
    // 350 to 251 is 99 units, one short of a swipe; the 100 units of the next drag turn the page.
    Drive("drag 350 600 251 600 0.2\nwait 1");
    EXPECT_EQ(TextAt("Display/Name"), LocalizedName(MapId::Map1));
    // The second, longer swipe finds Map2 locked and goes no further.
    Drive("drag 350 600 250 600 0.2\nwait 1\ndrag 350 600 200 600 0.2\nwait 1");
    EXPECT_EQ(TextAt("Display/Name"), LocalizedName(MapId::Map2));
    EXPECT_EQ(TextAt("DaysToUnlock/Text"),
              Localize("Menu.Levels.DaysToUnlockLevel", Data().LevelsDataManager().Map()->DaysToUnlockNextMap - 3));
    // Three days of the first map are done, hence the 3 taken off above. The tap on the lock leads
    // back to the map still to be finished.
    Drive("tap Television/NextLocked\nwait 1");
    EXPECT_EQ(TextAt("Display/Name"), LocalizedName(MapId::Map1));
}

TEST_F(MenuTest, ASliderDraggedInAPopupLeavesTheMapBehindIt) {
    Open(R"({"Maps": {"0": {"Level": 3}}, "MusicVolume": 1})");
    // The slider is dragged 128 units, more than the 100 that turn the map, so a drag leaking
    // through the popup would show.
    Drive("tap Corner/Settings\nwait 0.5\ndrag 378 653 250 653 0.2\ntap PopupSettings._closeButton\nwait 1");
    EXPECT_LT(Data().PlayerDataManager().MusicVolume(), 1);
    EXPECT_EQ(TextAt("Display/Name"), LocalizedName(MapId::Map1));
}

TEST_F(MenuTest, TheDayRowCatchesUpWithADayWon) {
    // Levels count from 0 and days from 1. The row opens on the last played level 2, with Day 3 as
    // current in the second cell, then moves on to level 3: Day 3 slides into the first cell as
    // finished and the second becomes current again.
    Open(R"({"Maps": {"0": {"Level": 3}}, "LastPlayedMapProgress": {"Level": 2, "Wave": 1}})");
    EXPECT_EQ(TextAt("Row/Day1/Day"), "Day 2");
    EXPECT_TRUE(At("Row/Day2/Current").IsActive());
    Drive("wait 1.3");
    EXPECT_EQ(TextAt("Row/Day1/Day"), "Day 3");
    EXPECT_TRUE(At("Row/Day1/Finished").IsActive());
    EXPECT_TRUE(At("Row/Day2/Current").IsActive());
    // The saved record catches up too, so the same step isn't played at the next opening.
    EXPECT_EQ(Data().LevelsDataManager().LastPlayedMapProgress().Level, 3);
}

TEST_F(MenuTest, ADayOfOneWaveIsShownAndPlayedToItsEnd) {
    // Written before Open, so that the map is read with this single-wave day.
    WriteContent("settings/maps/main_street.yaml", R"(SceneIndexFromMenuScene: 1
DaysToUnlockNextMap: 2
_levels:
  - Waves: [{Duration: 20, MinEnemyOnScreen: 1, Enemys: [{EnemyTypeId: Simple, Count: 3, Time: 1}]}]
)");
    const std::string_view progress = R"({"Level": 0, "Wave": 0, "Progress": 40})";
    // The same progress serves as the map's own and as the last played, so the row has no won day
    // to catch up with. Doubled braces are literal ones for the formatter.
    Open(fmt::format(R"({{"Maps": {{"0": {0}}}, "LastPlayedMapProgress": {0}}})", progress));
    EXPECT_EQ(TextAt("Row/Day1/Day"), "Day 1");
    EXPECT_EQ(TextAt("Row/Day1/Progress/Text"), "40 %");
    EXPECT_FALSE(At("Row/Day1/Prize").IsActive());
    // Only active icons count, because the row may hold spare ones that are switched off.
    int icons = 0;
    for (const SceneObject* icon : At("Waves/Icons").Children())
        icons += icon->IsActive() ? 1 : 0;
    EXPECT_EQ(icons, 1);

    Drive("tap Action/Play\nautoplay 120 WinMenu\nwait 3");
    EXPECT_EQ(Data().LevelsDataManager().MapProgress(MapId::Map1).Level, 1);
}

TEST_F(MenuTest, ClosingTheStartHelpStartsTheDay) {
    // Open would mark the help as done, so this test loads the scene by itself.
    StartData(R"({"Maps": {"0": {"Level": 1}}})");
    const auto& pointers = Hear<EventShowTutorial>();
    Scenes::Load(StaticData::MenuScene);
    Step(4);
    ASSERT_EQ(pointers.size(), 1u);
    const int energy = Data().ResourceDataManager().Energy();
    // Closing the help stands in for pressing Play: it spends the energy of one start and marks
    // the help as done.
    pointers[0].OnClose();
    EXPECT_EQ(Data().ResourceDataManager().Energy(), energy - Data().StaticData().StartLevelEnergy());
    EXPECT_TRUE(Data().IsCheckDone(CheckId::StartLevelHelp));
}

TEST_F(MenuTest, TheDailyChestAddsPartsOfWhatWasSeenAndIsNotOwned) {
    Open(R"({"Maps": {"0": {"Level": 4}}, "DailyChestSave": {"LastChestTime": "20000101000000"}})");
    // Counts the chest's own prizes, which come first in the reward; what follows them are the
    // added parts.
    const size_t ownPrizes = Data().ChestsDataManager().ChestReward(RewardChestTypeId::DailyChest).size();
    const auto& rewards = Hear<EventShowReward>();
    const Ref<Button> button = At("DailyChest/Button").GetComponent<Button>();
    // Pressed twice in a row to show that one chest pays once.
    button->Clicked.Raise();
    button->Clicked.Raise();
    ASSERT_EQ(rewards.size(), 1u);
    // Makes sure there is at least one added prize, or the loop below would check nothing.
    ASSERT_GT(rewards[0].Prizes.size(), ownPrizes);
    for (const auto& prize : std::span(rewards[0].Prizes).subspan(ownPrizes)) {
        EXPECT_EQ(prize->Count, 5);
        const auto* gun = dynamic_cast<const PriseGun*>(prize.get());
        // A prize that isn't a gun casts to null and passes; a gun must not be the pistol, which
        // the player already owns.
        EXPECT_FALSE(gun && gun->Id == GunId::Pistol);
    }
}

// Each prize fell due an hour ago and is on screen when the clock goes back a day, which puts its
// time 23 hours ahead. That press must pay nothing, and the one after the clock is restored must
// pay once.
TEST_F(MenuTest, APrizeOfTheDayIsTakenOnlyWhenDueAtTheTapEvenIfTheClockWasSetBackSinceItShowed) {
    const auto press = [](Button& button) { button.Clicked.Raise(); };
    /// Hides and shows it again, as the player does by leaving and coming back.
    const auto reshow = [](Component& component) {
        component.Object().SetActive(false);
        component.Object().SetActive(true);
    };
    // The functions find their objects when called, not when the table is built, because each case
    // opens a new scene.
    struct Case {
        const char* Prize;
        const char* Record; ///< "%" is the time that `Ago` makes it due an hour ago.
        TimeSpan Ago;
        std::function<void()> Show;
        std::function<void()> Take;
        std::function<void()> Reshow;
        // How many times the prize was paid, worked out from the saved counters against their
        // starting values in Record.
        std::function<int()> Paid;
    };
    const Case cases[] = {
        {"the daily chest", R"({"DailyChestSave": {"ChestIndex": 1, "LastChestTime": "%"}})", 25h, [] {},
         [&] { press(*At("DailyChest/Button").GetComponent<Button>()); }, [] {},
         [] { return Data().DailyChestDataManager().CurrentChestIndex() - 1; }},
        {"the daily reward",
         R"({"Maps": {"0": {"Level": 4}}, "DailyRewardSave": {"ChestIndex": 1, "LastChestTime": "%"}})", 25h,
         [] { Broadcast(EventShowDailyChestPopup{}); },
         [&] { press(*World::Find<PopupDailyReward>()->Object().FindDescendant("Claim")->GetComponent<Button>()); },
         [&] { reshow(*World::Find<PopupDailyReward>()); },
         [] { return Data().DailyChestDataManager().CurrentRewardIndex() - 1; }},
        {"the free energy", R"({"Energy": 25, "Timers": {"5": "%"}})", 1h, [this] { Drive("tap Tabs/Shop"); },
         [&] { press(*World::Find<EnergyPackFree>()->Object().Find("Buy")->GetComponent<Button>()); },
         [&] { reshow(*World::Find<EnergyPackFree>()); },
         [] {
             // The energy gained over the starting 25, divided by the size of one pack, gives the
             // number of packs paid.
             return (Data().ResourceDataManager().Energy() - 25) / World::Find<EnergyPackFree>()->ShopItem().Amount;
         }},
        {"the energy for a ticket", R"({"AdsCoins": 2, "Energy": 25, "Timers": {"4": "%"}})", 1h,
         [this] { Drive("tap Tabs/Shop"); },
         [&] { press(*World::Find<EnergyPackAds>()->Object().Find("Buy")->GetComponent<Button>()); },
         [&] { reshow(*World::Find<EnergyPackAds>()); },
         [] {
             const int paid =
                 (Data().ResourceDataManager().Energy() - 25) / World::Find<EnergyPackAds>()->ShopItem().Amount;
             // The early press must not take a ticket either, so tickets spent have to match packs
             // paid.
             EXPECT_EQ(2 - Data().ResourceDataManager().AdsCoins(), paid) << "tickets spent";
             return paid;
         }},
    };
    for (const Case& prize : cases) {
        SCOPED_TRACE(prize.Prize);
        Open(ReplaceAll(prize.Record, "%", FormatDate(Calendar::LocalNow() - prize.Ago)));
        prize.Show();
        Step();
        Drive("clock -86400");
        prize.Take();
        Drive("clock 86400\nwait 1.1");
        prize.Reshow();
        prize.Take();
        // Exactly 1 covers both presses: 0 would mean the due one was refused, 2 that the early
        // one paid.
        EXPECT_EQ(prize.Paid(), 1) << prize.Prize;
        Restart();
    }
}

TEST_F(MenuTest, AnAnimatedPopupComesAndGoesWhileTimeStands) {
    const Ref<SceneObject> canvas = Spawn(R"(
Canvas: {}
children:
  Popup: {extends: ui/kit/window, AnimatedPopup: {_overlay: ./Dimmer, _popup: ./Panel}})");
    const Ref<Element> panel = canvas->Find("Popup/Panel")->GetComponent<Element>();
    // With game time stopped, the slide can only finish if the popup runs on real time, as it must
    // over a paused game.
    Time::SetScale(0);
    EXPECT_LT(panel->AnchoredPosition().y, -1000);
    Step(75);
    EXPECT_EQ(panel->AnchoredPosition().y, 0);
    canvas->GetComponentInChildren<AnimatedPopup>()->Close();
    Step(75);
    EXPECT_FALSE(canvas->Find("Popup")->IsActive());
}

// Walks the screen from top to bottom and checks that each part starts no higher than the one
// above it ends, for three window shapes under three pairs of bands.
TEST_F(MenuTest, UnderANotchTheLevelsScreenStillStacksItsPartsAndKeepsPlayAboveTheTabs) {
    struct Shape {
        int Width, Height;
    };
    struct Bands {
        int Bottom, Top;
    };
    Open(R"({"Maps": {"0": {"Level": 3}}})");
    for (const Shape shape : {Shape{540, 960}, Shape{540, 1260}, Shape{720, 960}})
        for (const Bands bands : {Bands{0, 0}, Bands{24, 60}, Bands{48, 90}}) {
            SCOPED_TRACE(fmt::format("{}x{} under {},{}", shape.Width, shape.Height, bands.Bottom, bands.Top));
            engine::Screen::SetWindowSize(shape.Width, shape.Height);
            engine::Screen::SetUnsafeBands(bands.Bottom, bands.Top);
            // Loaded again after the size and bands change, so the layout is built for the new
            // shape.
            Scenes::Load(StaticData::MenuScene);
            Step(4);
            const auto rect = [](std::string_view path) { return Element::Of(At(path)).ScreenRect(); };
            const Rect corner = rect("Levels/Corner"), television = rect("Levels//Television/Frame"),
                       days = rect("Levels//Days"), play = rect("Action/Play"), tab = rect("Tabs/Levels");
            // Nothing may reach into the top band: at 960 high with a band of 90, the corner must
            // end at or below 870.
            EXPECT_LE(corner.Max().y, static_cast<float>(engine::Screen::Height() - bands.Top));
            EXPECT_GE(corner.Min.y, television.Max().y);
            EXPECT_GE(television.Min.y, days.Max().y);
            // A pixel for rounding and for Play's throb, which reaches a little into the room around it.
            constexpr float Slack = 1;
            EXPECT_GE(days.Min.y + Slack, play.Max().y);
            EXPECT_GE(play.Min.y, tab.Max().y);
            EXPECT_GE(tab.Min.y + Slack, static_cast<float>(bands.Bottom));
        }
}

TEST_F(MenuTest, UnderANotchTheGunsPopupStaysAboveThePurse) {
    Open(R"({"Guns": {"1": {"Parts": 1}, "20": {"Level": 2, "Parts": 9}}, "Checks": [1, 2, 3, 4, 5, 6, 7, 8, 9, 12]})");
    for (const int top : {0, 60, 90}) {
        SCOPED_TRACE(top);
        engine::Screen::SetUnsafeBands(24, top);
        Scenes::Load(StaticData::MenuScene);
        Step(4);
        // Goes through the inventory to a spare gun, so the popup is measured in the real scene
        // with its purse.
        Drive("tap Tabs/Inventory\nwait 1\ntap Drawer/SubTabs/Guns\nwait 0.5\ntap Spare/Content/gun\nwait 1");
        const auto rect = [](std::string_view path) { return Element::Of(At(path)).ScreenRect(); };
        EXPECT_GE(rect("GunInfo/Panel").Min.y, rect("GunInfo/Wallet").Max().y);
        EXPECT_LE(rect("GunInfo/Panel/Close").Max().y, static_cast<float>(engine::Screen::Height() - top));
    }
}

TEST_F(MenuTest, WhatTheLayoutsTakeForGrantedHolds) {
    Open("{}");
    // Compares the price in the scene with the static data, so a change to one without the other
    // fails here.
    EXPECT_EQ(TextAt("Action/Play/Price/Text"), std::to_string(Data().StaticData().StartLevelEnergy()));
    // These two countdowns show no hours.
    EXPECT_LT(ShopContent::Get().ShopData().EnergyAdsPackMinutes, 60);
    EXPECT_LT(ShopContent::Get().ShopData().TicketsAdsPackMinutes, 60);
}

TEST_F(MenuTest, TheSceneListOffersEverySceneFromTheMenuOnAndGoesToOne) {
    StartData();
    Spawn(R"(
Canvas: {}
LevelsMenu: {_levelIconTemplate: ui/services/scene_button, _levelsContainer: List}
children: {List: {Element: {}, Column: {}}})");
    Step();
    std::vector<std::string> labels;
    const SceneObject& menu = World::Find<LevelsMenu>()->Object();
    for (const Ref<Label>& label : menu.GetComponentsInChildren<Label>())
        labels.push_back(label->Text());
    // One row for each scene from the menu's index to the last; earlier scenes are left out.
    ASSERT_EQ(labels.size(), static_cast<size_t>(Scenes::Count() - StaticData::MenuScene));
    EXPECT_EQ(labels.front(), "2  Menu");
    // The number grows with the scene index, so two rows below "2" stands "4".
    EXPECT_EQ(labels[2], "4  Drive in");

    const Vector2 first = menu.Find("List")->Children().front()->GetComponent<Element>()->ScreenRect().Center();
    // Taps the centre of the first row by coordinates, which must load the scene that row stands
    // for.
    Drive(fmt::format("tap {} {}\nwait 0.1", first.x, first.y));
    EXPECT_EQ(Scenes::ActiveIndex(), StaticData::MenuScene);
}

} // namespace
} // namespace game

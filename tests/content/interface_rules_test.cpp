#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "game/data/data_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/level/endings/end_screens.h"
#include "game/ui/level/endings/run_buttons.h"
#include "game/ui/level/offers/ads_bonus_menu.h"
#include "game/ui/level/offers/death_menu.h"
#include "game/ui/level/offers/level_up_menu.h"
#include "game/ui/level/offers/wave_progress_menu.h"
#include "game/ui/level/pause/glory_kill_menus.h"
#include "game/ui/level/pause/pause_menu.h"
#include "game/ui/level/ui_manager.h"
#include "game/ui/level/wave_progress_bar.h"
#include "game/ui/menu/daily/popup_daily_reward.h"
#include "game/ui/menu/inventory/details/levels_view.h"
#include "game/ui/menu/inventory/popups/info_popup.h"
#include "game/ui/menu/inventory/popups/list_popups.h"
#include "game/ui/menu/levels/days_shower.h"
#include "game/ui/menu/popups/animated_popup.h"
#include "game/ui/menu/popups/popup_review.h"
#include "game/ui/menu/popups/popup_reward.h"
#include "game/ui/menu/popups/popup_settings.h"
#include "game/ui/menu/popups/popup_tutorial.h"
#include "game/ui/menu/screens/screen_manager.h"
#include "game/ui/widgets/ads_reward_button.h"
#include "support/game_test.h"

// Rules of the authored screens that the code relies on without asking.
namespace game {
namespace {

using InterfaceContent = GameTest;

/// Each of these shows itself when it is due, and some act as soon as they wake: an active end screen credits the run.
template <class... Window>
void ExpectAuthoredHidden(const std::string& scene) {
    const SceneObject& root = Asset<Prototype>(scene)->Root();
    const auto expect = [&](const auto& windows) {
        EXPECT_FALSE(windows.empty()) << scene;
        for (const auto& window : windows)
            EXPECT_FALSE(window->Object().IsActive()) << scene << ": " << window->Object().Path();
    };
    (expect(root.GetComponentsInChildren<Window>(Search::IncludeInactive)), ...);
}

TEST_F(InterfaceContent, WindowsEndScreensMenuScreensAndPopupsAreAuthoredHidden) {
    ExpectAuthoredHidden<WinMenu, LoseMenu, GunTestWinMenu, DeathMenu, PauseMenu, PopupSettings, LevelUpMenu,
                         AdsBonusMenu, GloryKillMenu, GloryKillHelpMenu>("scenes/level");
    ExpectAuthoredHidden<Screen, AnimatedPopup, PopupReward, PopupSettings, PopupTutorial, PopupReview,
                         PopupReviewSupport, PopupDailyReward, PopupSelectWeaponSlot, PopupGunGradesList,
                         PopupGunsToSelectList, PopupItemsList, InfoPopup>("scenes/menu");
}

// A tile in an information popup only shows what it stands for; were it tappable, the tutorial could point at it.
TEST_F(InterfaceContent, TheTilesInsideInformationPopupsTakeNoTaps) {
    int tiles = 0;
    const SceneObject& root = Asset<Prototype>("scenes/menu")->Root();
    for (const Ref<InfoPopup>& popup : root.GetComponentsInChildren<InfoPopup>(Search::IncludeInactive))
        for (const Ref<Component>& part : popup->Object().GetComponentsInChildren<Component>(Search::IncludeInactive))
            if (const std::optional<Field> canTap = Bound(*part).FindField("_isCanTap")) {
                EXPECT_FALSE(*static_cast<bool*>(canTap->Value)) << part->Object().Path();
                ++tiles;
            }
    EXPECT_GT(tiles, 0);
}

/// A flag that the class authors.
bool FlagOf(Component& component, std::string_view name) {
    return *static_cast<const bool*>(Bound(component).FindField(name)->Value);
}

// The menu's videos may be watched again and again; a one-time button would stay spent. A ticket cannot pay for the
// video that gives tickets, and each price's top-up shows and hides with the price.
TEST_F(InterfaceContent, TheMenusVideoButtonsCanBeWatchedAgainAndTheTopUpsSitWithTheirPrices) {
    using enum AdsPlacementNameId;
    const SceneObject& menu = Asset<Prototype>("scenes/menu")->Root();
    const std::set<AdsPlacementNameId> repeatable{ShopEnergy, ShopSc, Ticket, ExtraParts, ExtraCoins, DailyPrizeGrade};
    std::set<AdsPlacementNameId> seen;
    for (const Ref<AdsRewardButton>& button : menu.GetComponentsInChildren<AdsRewardButton>(Search::IncludeInactive))
        if (repeatable.contains(button->PlacementName())) {
            seen.insert(button->PlacementName());
            EXPECT_FALSE(FlagOf(*button, "_isOneTimeOffer")) << button->Object().Path();
            EXPECT_EQ(FlagOf(*button, "_isCanUseTickets"), button->PlacementName() != Ticket)
                << button->Object().Path();
        }
    EXPECT_EQ(seen, repeatable);

    for (const Ref<InfoPopup>& popup : menu.GetComponentsInChildren<InfoPopup>(Search::IncludeInactive)) {
        const auto& prices =
            *static_cast<const Ref<SceneObject>*>(Bound(*popup).FindField("_indicatorsContainer")->Value);
        ASSERT_TRUE(prices) << popup->Object().Path();
        int topUps = 0;
        for (const Ref<AdsRewardButton>& button :
             popup->Object().GetComponentsInChildren<AdsRewardButton>(Search::IncludeInactive))
            if (button->PlacementName() == ExtraParts || button->PlacementName() == ExtraCoins) {
                EXPECT_TRUE(button->Object().IsWithin(*prices)) << button->Object().Path();
                ++topUps;
            }
        EXPECT_EQ(topUps, 2) << popup->Object().Path();
    }
}

// Leaving a level from its pause is the only way that keeps the run's record straight.
TEST_F(InterfaceContent, ThePauseScreenHasTheButtonsThatLeaveTheLevel) {
    const SceneObject& root = Asset<Prototype>("scenes/level")->Root();
    const Ref<PauseMenu> pause = root.GetComponentInChildren<PauseMenu>(Search::IncludeInactive);
    ASSERT_TRUE(pause);
    const auto isOnPause = [&](const auto& button) { return button->Object().IsWithin(pause->Object()); };
    const auto menuButtons = root.GetComponentsInChildren<MenuButton>(Search::IncludeInactive);
    EXPECT_TRUE(std::ranges::any_of(menuButtons, [&](const Ref<MenuButton>& button) {
        return isOnPause(button) && !dynamic_cast<const LoseButton*>(button.Get()) &&
               !dynamic_cast<const WinButton*>(button.Get());
    }));
    EXPECT_TRUE(std::ranges::any_of(root.GetComponentsInChildren<LoseButton>(Search::IncludeInactive), isOnPause));
}

/// Where each object comes in the order in which the interface is drawn: later is on top.
std::map<const SceneObject*, size_t> DrawingOrder(const SceneObject& root) {
    std::map<const SceneObject*, size_t> order;
    root.ForEachComponent(Search::IncludeInactive,
                          [&](Component& component) { order.emplace(&component.Object(), order.size()); });
    return order;
}

// A level-up can come while the wave's window is open, and a lesson points at whatever popup is open.
TEST_F(InterfaceContent, TheSkillChoiceAndTheTutorialLieAboveWhatTheyCanCome) {
    const SceneObject& level = Asset<Prototype>("scenes/level")->Root();
    auto order = DrawingOrder(level);
    const SceneObject& choice = level.GetComponentInChildren<LevelUpMenu>(Search::IncludeInactive)->Object();
    const auto waves = level.GetComponentsInChildren<WaveProgressMenu>(Search::IncludeInactive);
    EXPECT_FALSE(waves.empty());
    for (const Ref<WaveProgressMenu>& wave : waves)
        EXPECT_GT(order.at(&choice), order.at(&wave->Object())) << wave->Object().Path();

    const SceneObject& menu = Asset<Prototype>("scenes/menu")->Root();
    order = DrawingOrder(menu);
    const SceneObject& tutorial = menu.GetComponentInChildren<PopupTutorial>(Search::IncludeInactive)->Object();
    const auto expectBelow = [&](const auto& popups) {
        EXPECT_FALSE(popups.empty());
        for (const auto& popup : popups)
            if (&popup->Object() != &tutorial)
                EXPECT_GT(order.at(&tutorial), order.at(&popup->Object())) << popup->Object().Path();
    };
    expectBelow(menu.GetComponentsInChildren<AnimatedPopup>(Search::IncludeInactive));
    expectBelow(menu.GetComponentsInChildren<InfoPopup>(Search::IncludeInactive));
    expectBelow(menu.GetComponentsInChildren<PopupReward>(Search::IncludeInactive));
    expectBelow(menu.GetComponentsInChildren<PopupDailyReward>(Search::IncludeInactive));
}

// A window takes every touch that lands on the screen while it is open, so that nothing below it answers; only the
// help of a glory kill lets them through to the stick.
TEST_F(InterfaceContent, WindowsTakeEveryTouchButTheGloryKillsHelp) {
    StartData(R"({"Maps": {"0": {"Level": 3}}})");
    Scenes::Load(StaticData::MenuScene + 1);
    Run(2.5f);
    const Ref<UIManager> manager = World::Find<UIManager>();
    ASSERT_TRUE(manager);
    const float width = float(engine::Screen::Width()), height = float(engine::Screen::Height());
    const Vector2 points[] = {
        {width * 0.05f, height * 0.05f}, {width * 0.95f, height * 0.5f}, {width / 2, height * 0.95f}};
    for (const char* path : {"PauseScreen", "WaveCleared", "BonusOffer", "SkillChoice", "Revive", "Lose", "Win",
                             "SurvivalOver", "TryOutOver", "GloryKillHelp"}) {
        SceneObject& window = *manager->Object().Find(fmt::format("Safe/{}", path));
        window.SetActive(true);
        // The banner lies above every window, and keeps clear of what they show by a rule of its own.
        Ads::AdsManager::HideBanner();
        Interface::LayOut();
        for (const Vector2& point : points) {
            const Ref<SceneObject> touched = Interface::ObjectAt(point);
            EXPECT_EQ(touched && touched->IsWithin(window), std::string_view(path) != "GloryKillHelp")
                << path << " at " << point.x << ", " << point.y;
        }
        window.SetActive(false);
    }
}

// No code starts the menu's music or a level's: each scene does, by a binding that runs once all has woken. Every
// arena extends the level's scene.
TEST_F(InterfaceContent, TheMenuAndTheLevelStartTheirOwnMusic) {
    for (const auto& [scene, music] : {std::pair("scenes/menu", "Meta"), std::pair("scenes/level", "Battle")}) {
        const Node& calls = ContentFiles::Yaml(scene).At("children").At("Music").At("DoWithDelay").At("_callBack");
        ASSERT_EQ(calls.Items().size(), 1u) << scene;
        EXPECT_EQ(calls.Items()[0].At("call").Text(), "SoundManager.PlayMusic") << scene;
        EXPECT_EQ(calls.Items()[0].At("value").Text(), music) << scene;
    }
    for (const MapId map : EnumValues<MapId>())
        EXPECT_EQ(ContentFiles::Yaml(ScenePathOf(map)).At("extends").Text(), "scenes/level") << ScenePathOf(map);
}

/// The lengths of a list of references that each of the components authors, wherever they are in the scene.
template <class Owner, class Item>
std::vector<size_t> Lengths(const std::string& scene, std::string_view field) {
    std::vector<size_t> lengths;
    for (const Ref<Owner>& owner :
         Asset<Prototype>(scene)->Root().GetComponentsInChildren<Owner>(Search::IncludeInactive))
        lengths.push_back(static_cast<const std::vector<Ref<Item>>*>(Bound(*owner).FindField(field)->Value)->size());
    EXPECT_FALSE(lengths.empty()) << scene << " has no " << typeid(Owner).name();
    return lengths;
}

// The windows fill what they are given, and leave out what they have no room for.
TEST_F(InterfaceContent, TheListsOfCardsTilesAndIconsAreAsLongAsTheirUseNeeds) {
    using testing::Each;
    StartData();
    EXPECT_THAT((Lengths<LevelUpMenu, SkillButton>("scenes/level", "_buttons")), Each(5));
    EXPECT_THAT((Lengths<AdsBonusMenu, SkillButton>("scenes/level", "_buttons")), Each(3));
    EXPECT_THAT((Lengths<SkillButton, SceneObject>("scenes/level", "_stars")), Each(5));
    EXPECT_THAT((Lengths<LevelsView, LevelViewButton>("scenes/menu", "_buttons")), Each(EnumValues<Level>().size()));
    EXPECT_THAT((Lengths<DaysShower, DayIcon>("scenes/menu", "_dayIcons")), Each(3));
    EXPECT_THAT((Lengths<PopupDailyReward, DailyRewardDayIcon>("scenes/menu", "_dayIcons")), Each(7));

    constexpr int GeneratedDays = 10;
    size_t longest = 0;
    for (const MapId id : Data().StaticData().MapsIds()) {
        const Map& map = *Data().StaticData().Map(id);
        for (int day = 0; day < map.AuthoredDays() + GeneratedDays; ++day)
            longest = std::max(longest, map.BalanceForLevel(day).Waves.size());
    }
    for (const char* scene : {"scenes/level", "scenes/menu"})
        EXPECT_THAT((Lengths<WaveProgressBar, WaveIcon>(scene, "_icons")), Each(testing::Ge(longest))) << scene;
}

} // namespace
} // namespace game

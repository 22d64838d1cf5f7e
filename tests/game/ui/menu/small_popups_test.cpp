/*
 * Plays the menu's rating, hint, tutorial, settings and reward popups through scripted taps and
 * passing time, then checks what is visible, what was stored and which links were opened. Each
 * test builds its scene from YAML in which `extends` brings in the real popup, and reaches objects
 * by path. `Run` lets seconds pass, while `Drive` plays a script of taps and waits. Where the time
 * scale is zero, whatever the test waits for has to advance on unscaled time. Since most checks
 * are about timing, the waits are part of what is tested.
 */
#include "engine/render/environment.h"
#include "engine/scene/world.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/menu/popups/popup_reward.h"
#include "game/ui/menu/popups/popup_settings.h"
#include "game/ui/menu/popups/popup_tutorial.h"
#include "game/ui/widgets/prize_views.h"
#include "platform/services.h"
#include "support/fake_device.h"
#include "support/game/widget_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class RatingPopup : public WidgetTest {
protected:
    // The links are written before the popups are built, so they are in place whenever a popup
    // reads them.
    RatingPopup() {
        WriteContent("settings/links.yaml", "{_androidStorePage: https://store.test, ContactMail: help@store.test}");
        Show("  Review: {extends: ui/menu/popups/review, PopupReview: {_popupReviewSupport: Support}}\n"
             "  Support: {extends: ui/menu/popups/review_support}");
        // Stops scaled time, so the blinking and the closing move on only if they ignore the
        // game's pause.
        Time::SetScale(0);
    }

    // The 1.3 seconds also set the phase of the blinking: the first reading after it must find the
    // stars dark.
    void Open() {
        At("Review").SetActive(true);
        Run(1.3f);
    }
    // Counts the stars whose `Lit` child is active. That child is used unchecked, so every child
    // of `Stars` must have one.
    int LitStars() const {
        const auto& stars = At("Review//Stars").Children();
        return static_cast<int>(std::ranges::count_if(stars, [](auto* star) { return star->Find("Lit")->IsActive(); }));
    }

    // Initialised before the constructor's body runs, so the fake already stands in for the link
    // service when the popups are built.
    platform::FakeLinks& Links = platform::Install<platform::FakeLinks>(platform::Current().Links);
};

TEST_F(RatingPopup, BlinksUntilRatedAndMayBeClosedWithoutARating) {
    Open();
    // The stars blink together: readings half a second apart must alternate between none and all
    // five.
    for (const int lit : {0, 5, 0, 5}) {
        EXPECT_EQ(LitStars(), lit);
        Run(0.5f);
    }
    Drive("tap PopupReview._closeButton\nwait 1.3");
    EXPECT_FALSE(At("Review").IsActive());
    EXPECT_FALSE(Data().PlayerDataManager().IsReviewDone());
}

TEST_F(RatingPopup, AStarAnswersAsSoonAsItCanBeReached) {
    At("Review").SetActive(true);
    // Shorter than `Open`, so the tap comes before the blinking that the other tests wait for.
    Run(1);
    Drive("tap Stars/Star5");
    EXPECT_TRUE(Data().PlayerDataManager().IsReviewDone());
    EXPECT_THAT(Links.Opened, ElementsAre("https://store.test"));
}

TEST_F(RatingPopup, FourStarsOfferAMailAndFiveOpenTheStoreOnce) {
    Open();
    Drive("tap Stars/Star4\nwait 0.3\ntap PopupReviewSupport._reviewButton");
    EXPECT_TRUE(Data().PlayerDataManager().IsReviewDone());

    Open();
    // An unrated row would be fully lit by now, half a second after its dark phase. Four lit stars
    // show that the earlier rating was kept.
    Run(0.5f);
    EXPECT_EQ(LitStars(), 4);
    Drive("tap Stars/Star5");
    EXPECT_FALSE(At("Review").IsActive() || At("Support").IsActive());
    // Exactly two links, in this order: four stars led only to the mail, five only to the store.
    EXPECT_THAT(
        Links.Opened,
        ElementsAre(StartsWith("mailto:help@store.test?subject=Quelmark%20Review&body=I%20gave%20the%20game%204"),
                    "https://store.test"));
}

class SmallPopups : public WidgetTest {
protected:
    /// A reward popup over its chest stage, with a sun that the popup puts out while it shows.
    const SceneObject& SpawnReward() {
        // `_chests` lists `AdsChest` alone, so a popup opened with `None` has no chest to show.
        return Spawn(R"(
children:
  Sun: {Light: {}}
  Stage: {extends: templates/menu/chest_stage}
  Interface:
    Canvas: {}
    children:
      Reward:
        extends: ui/menu/popups/reward
        PopupReward:
          {_chestToRender: Stage, _camera: Stage/Camera, _light: Stage/Light, _chests: {AdsChest: //AdsChest}}
)");
    }
};

TEST_F(SmallPopups, AHintStaysOnScreenForItsDurationOrUntilHidden) {
    Show("  Hint: {extends: ui/menu/popups/hint}");
    Time::SetScale(0);
    const SceneObject& bubble = At("Hint/Bubble");
    const auto hint = [](float duration, Vector3 point) {
        Broadcast(EventShowHint{.IsShow = true, .Text = "Hello", .Duration = duration, .Position = point});
    };

    hint(1, {20, 100, 0});
    Run(1);
    // The point is 20 pixels from the left edge, yet the bubble is centred at 270 on the 540 pixel
    // wide screen. It stands 125 above the point: 100 + 125 = 225.
    EXPECT_NEAR(bubble.Position().x, 270, 0.1f);
    EXPECT_NEAR(bubble.Position().y, 225, 0.1f);
    Run(1);
    EXPECT_FALSE(bubble.IsActive());

    hint(1, {20, 100, 0});
    // Replaces a hint that had one second to live. The old timer must not hide the new one, and a
    // duration of 0 means that it stays until told to go.
    hint(0, {20, 940, 0});
    Run(5);
    EXPECT_TRUE(bubble.IsActive());
    // With only 20 pixels left above the point on a 960 pixel high screen, the bubble goes below
    // it.
    EXPECT_LT(bubble.Position().y, 940);
    Broadcast(EventShowHint{});
    Run(0.6f);
    EXPECT_FALSE(bubble.IsActive());
}

TEST_F(SmallPopups, AHighlightRunsOnlyItsOwnActionAndOnlyOnce) {
    Show("  Goal: {extends: ui/kit/button, Element: {anchor: TopLeft, pivot: [0, 1]}}\n"
         "  Tutorial: {extends: ui/menu/popups/tutorial}");
    std::string ran;
    // Each highlight appends its own letter, so `ran` records which actions ran and in what order.
    const auto point = [&](char name) {
        Get<PopupTutorial>("Tutorial").Set(At("Goal"), {Forever(), [&ran, name] { ran += name; }});
        Run(0.2f);
    };
    // A `!` in the record would mean that the tap had also reached the button under the highlight.
    Get<Button>("Goal").Clicked.Add(Forever(), [&] { ran += '!'; });

    point('x');
    // Hiding the tutorial drops `x` for good. `y` is then ignored, because `a` is still being
    // shown.
    At("Tutorial").SetActive(false);
    point('a');
    point('y');
    Drive("tap 270 300");
    EXPECT_EQ(ran, "");
    // This point lies on the goal in the top left corner; the earlier tap missed it. Eleven more
    // seconds prove that the timeout does not run `a` again.
    Drive("tap 200 900\nwait 11");
    EXPECT_EQ(ran, "a");

    point('b');
    // Nobody taps for `b`, so it has to run by itself after about ten seconds: it is pending at
    // 0.2 + 9.5 = 9.7 and due by 10.3.
    Run(9.5f);
    EXPECT_EQ(ran, "a");
    Run(0.6f);
    // A target that is not active cannot be tapped, so `c` has to run without a tap.
    At("Goal").SetActive(false);
    point('c');
    EXPECT_EQ(ran, "abc");
}

TEST_F(SmallPopups, AHighlightWaitsUntilItsTargetIsUncovered) {
    Show("  Goal: {extends: ui/kit/button, Element: {anchor: TopLeft, pivot: [0, 1]}}\n"
         "  Cover: {extends: ui/kit/button, Element: {anchor: TopLeft, pivot: [0, 1]}}\n"
         "  Tutorial: {extends: ui/menu/popups/tutorial}");
    int ran = 0;
    const auto point = [&] { Get<PopupTutorial>("Tutorial").Set(At("Goal"), {Forever(), [&ran] { ++ran; }}); };

    point();
    Run(0.2f);
    EXPECT_FALSE(At("Tutorial").IsActive());
    // Longer than the ten second timeout, which must not run the action while the target is
    // covered.
    Run(11);
    EXPECT_EQ(ran, 0);

    At("Cover").SetActive(false);
    point();
    Run(0.2f);
    EXPECT_TRUE(At("Tutorial").IsActive());
    Drive("tap PopupTutorial._maskButton");
    // Two requests were made, but the one that waited under the cover must not run as well.
    EXPECT_EQ(ran, 1);
}

TEST_F(SmallPopups, SettingsRunTheCloseActionOfTheLatestOpening) {
    Show("  Settings: {extends: ui/menu/popups/settings}");
    int closed = 0;
    Get<PopupSettings>("Settings").Show({Forever(), [&] { ++closed; }});
    Drive("wait 0.3");
    // As the menu does, so that the corner is the popup's.
    Ads::AdsManager::HideBanner();
    // A tap outside the window closes the popup too, and has to run the action just as the close
    // button would.
    Drive("tap 5 5");
    // Opened without an action, so the one from the first opening must be forgotten; otherwise
    // `closed` would reach 2.
    Get<PopupSettings>("Settings").Show();
    Drive("wait 0.3\ntap PopupSettings._closeButton");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(At("Settings").IsActive());
}

TEST_F(SmallPopups, ARewardDarkensTheSceneAndStartsAfreshAfterBeingHidden) {
    StartData();
    const SceneObject& scene = SpawnReward();
    PopupReward& popup = *scene.Find("Interface/Reward")->GetComponent<PopupReward>();
    const Light& sun = *scene.Find("Sun")->GetComponent<Light>();
    const auto open = [&](RewardChestTypeId kind) {
        // The null in the middle stands for a missing prize and must be skipped: three entries
        // give two tiles.
        popup.Init({GoldAble::Make(CurrencyId::Soft, 5), nullptr, GoldAble::Make(CurrencyId::Hard, 5)}, kind);
        popup.Object().SetActive(true);
    };

    open(RewardChestTypeId::AdsChest);
    Run(3.6f);
    EXPECT_TRUE(scene.Find("Stage//AdsChest")->IsActiveInHierarchy());
    EXPECT_FALSE(sun.IsEnabled());
    // Hidden in the middle of its sequence, the popup still has to give the sun back.
    popup.Object().SetActive(false);
    EXPECT_TRUE(sun.IsEnabled());

    open(RewardChestTypeId::None);
    EXPECT_FALSE(scene.Find("Stage//AdsChest")->IsActive());
    // Too early for tiles if the sequence began anew. Had it carried on from the 3.6 seconds of
    // the first opening, they would be out already.
    Run(3.4f);
    EXPECT_TRUE(World::FindAll<PrizeRewardView>().empty());
    Run(1.5f);
    EXPECT_EQ(World::FindAll<PrizeRewardView>().size(), 2u);
    Drive("tap PopupReward._closeButton");
    EXPECT_FALSE(scene.Find("Stage")->IsActive());
}

TEST_F(SmallPopups, ARewardOfTwelvePrizesShowsEveryTileAndBadgeWhole) {
    StartData();
    const SceneObject& scene = SpawnReward();
    PrizeList prizes;
    for (const GunId gun : {GunId::Katana, GunId::Revolver, GunId::AK, GunId::Rocket})
        prizes.push_back(PriseGun::Make(gun, 2)); // None of them owned, so every tile wears its badge.
    for (int i = 0; i < 8; ++i)
        prizes.push_back(GoldAble::Make(CurrencyId::Soft, 100));
    PopupReward& popup = *scene.Find("Interface/Reward")->GetComponent<PopupReward>();
    popup.Init(prizes, RewardChestTypeId::None);
    popup.Object().SetActive(true);
    // About 3.5 seconds pass before the prizes, then 0.35 for each of the twelve: 7.7 seconds in
    // all.
    Run(3.5f + 12 * 0.35f);

    // The button marks the end of the sequence, so the tiles are measured only once they are all
    // out.
    ASSERT_TRUE(scene.Find("Interface/Reward/Collect")->IsActive());
    const Rect panel = Element::Of(*scene.Find("Interface/Reward/Window/Panel")).ScreenRect();
    const Rect ribbon = Element::Of(*scene.Find("Interface/Reward//Ribbon")).ScreenRect();
    // True if the rectangle lies inside the panel and clear of the ribbon. Since y grows upwards,
    // a tile in the ribbon's column must end below the ribbon's lower edge, while one beside it
    // may reach higher.
    const auto isWithin = [&](const Rect& rect) {
        const bool isUnderRibbon =
            rect.Max().y > ribbon.Min.y && rect.Min.x < ribbon.Max().x && rect.Max().x > ribbon.Min.x;
        return rect.Min.x >= panel.Min.x && rect.Min.y >= panel.Min.y && rect.Max().x <= panel.Max().x &&
               rect.Max().y <= panel.Max().y && !isUnderRibbon;
    };
    int badges = 0;
    for (SceneObject* tile : scene.Find("Interface/Reward/Window/Panel/Prizes")->Children()) {
        EXPECT_TRUE(isWithin(Element::Of(*tile).ScreenRect())) << tile->Name();
        if (const Ref<SceneObject> badge = tile->Find("New"); badge && badge->IsActive()) {
            EXPECT_TRUE(isWithin(Element::Of(*badge).ScreenRect())) << tile->Name();
            ++badges;
        }
    }
    // Keeps the loop from passing with no badges at all: one for each of the four guns, none for
    // the coins.
    EXPECT_EQ(badges, 4);
}

} // namespace
} // namespace game

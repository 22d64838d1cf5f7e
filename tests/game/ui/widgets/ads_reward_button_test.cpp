/*
 * Checks the buttons that give a reward for a ticket or a video, and the bubble that offers an
 * amount once. `ShowButtons` records every outcome of both buttons in `Rewards`, in order, so one
 * list shows who was paid, who failed and who stayed silent.
 */
#include "game/data/visual_data_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/widgets/ads_reward_button.h"
#include "support/game/widget_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class AdsButtons : public WidgetTest {
protected:
    // `tickets` goes into the starting record; the doubled braces are how fmt writes a literal
    // brace.
    void ShowButtons(int tickets) {
        Show(R"(
  Once: {extends: ui/widgets/ads_button, Element: {anchor: Top}}
  Again: {extends: ui/widgets/ads_button, AdsRewardButton: {_isOneTimeOffer: false}})",
             fmt::format(R"({{"AdsCoins": {}}})", tickets));
        for (const char* name : {"Once", "Again"}) {
            Get<AdsRewardButton>(name).OnRewarded.Add(Forever(), [this, name] { Rewards.emplace_back(name); });
            Get<AdsRewardButton>(name).OnFailed.Add(Forever(), [this] { Rewards.emplace_back("failed"); });
        }
        Run(1);
    }

    std::vector<std::string> Rewards;
};

TEST_F(AdsButtons, TicketsAreSpentBeforeVideosAndAOneTimeOfferStaysOffUntilShownAgain) {
    ShowButtons(2);
    EXPECT_EQ(Get<Image>("Again/Icon").GetSprite(), Visuals().Icon(CurrencyId::Tickets));
    // The two tickets pay for the first two taps. The third finds `Once` switched off and starts
    // nothing.
    Drive("tap Again\ntap Once\ntap Once\nexpect /record/AdsCoins == 0");
    EXPECT_THAT(Rewards, ElementsAre("Again", "Once"));
    EXPECT_EQ(Get<Image>("Again/Icon").GetSprite().Path(), "sprites/icons/video");

    Drive("tap Again\nwait 1");
    EXPECT_EQ(Rewards.size(), 2u);
    // A video pays only at its end: nothing after one second, the reward by the fifth.
    Run(4);
    EXPECT_THAT(Rewards, ElementsAre("Again", "Once", "Again"));
    EXPECT_TRUE(Get<Button>("Again").IsInteractable());
    EXPECT_FALSE(Get<Button>("Once").IsInteractable());

    // Showing the object again is what makes a used one-time offer available.
    At("Once").SetActive(false);
    At("Once").SetActive(true);
    EXPECT_TRUE(Get<Button>("Once").IsInteractable());
}

TEST_F(AdsButtons, AVideoClosedEarlyEarnsNothingThenOrLater) {
    ShowButtons(0);
    Drive("tap Once\nwait 1\ntap Advertisement/Safe/Close\nwait 1");
    EXPECT_TRUE(Get<Button>("Once").IsInteractable());
    // If the abandoned video still counted, `Once` would show up in the list beside `Again`.
    Drive("tap Again\nwait 5");
    EXPECT_THAT(Rewards, ElementsAre("Again"));
}

TEST_F(AdsButtons, AShowErrorHintsAtTheWaitingButtonOnly) {
    ShowButtons(0);
    Drive("tap Once");
    // The event reaches both buttons, but only the one that waits for a video may report it. The
    // five seconds after it would have been enough for a reward.
    Ads::AdsManager::EventRewardedShowError().Raise();
    Run(5);
    EXPECT_THAT(Rewards, ElementsAre("failed"));
    EXPECT_EQ(Hints.size(), 1u);
}

TEST_F(AdsButtons, TheBubbleWaitsForTheThirdDayAndPaysOnceUntilReset) {
    Show("  Bubble: {extends: ui/widgets/top_up_bubble}", R"({"AdsCoins": 5})");
    TextRewardAdsButton& bubble = Get<TextRewardAdsButton>("Bubble");
    int paid = 0;
    const auto offer = [&](bool isCanShow) {
        bubble.Init(250, isCanShow, {Forever(), [&](int amount) { paid += amount; }});
        Run(1);
        return At("Bubble").IsActive();
    };
    MapProgressSave& progress = Data().LevelsDataManager().MapProgress(MapId::Map1);
    // Level 2 without progress is still too early; progress on that level opens the offer.
    progress.Level = 2;
    EXPECT_FALSE(offer(true));
    progress.Progress = 10;
    EXPECT_TRUE(offer(true));

    Drive("tap Bubble");
    EXPECT_EQ(paid, 250);
    EXPECT_FALSE(offer(false));
    // Once paid, the bubble refuses even an allowed offer until `Reset`.
    EXPECT_FALSE(offer(true));
    bubble.Reset();
    EXPECT_TRUE(offer(true));
}

} // namespace
} // namespace game

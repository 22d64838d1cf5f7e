/*
 * Runs rewarded videos, interstitials and banners against a fake mediation whose stock, display
 * success and closing the tests control, and ends with the house advertisement driven through its
 * own screen. Requests go in through a command, a button or the kit's manager; the results are
 * read from callbacks, the time scale, the banner backing and the reported events. Most settings
 * on the mediation and the kit are made before Start, because loading begins there.
 */
#include "engine/ui/button.h"
#include "game/data/data_manager.h"
#include "game/foundation/time_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/rewarded_video_command.h"
#include "game/services/loomkit/ads_manager.h"
#include "game/services/loomkit/reports/analytics_manager.h"
#include "game/ui/widgets/ads_reward_button.h"
#include "support/game/services_test.h"

namespace game {
namespace {

using namespace testing;
using Loomkit::Hub;
using platform::AdFormat;

// Without a ticket to spend, a request has to go through a video.
constexpr std::string_view NoTickets = R"({"AdsCoins": 0})";
// The offer is tapped twice in a test, so it must not be used up by the first reward.
constexpr std::string_view OfferButton =
    "  Offer: {extends: ui/widgets/ads_button, AdsRewardButton: {_isOneTimeOffer: false}}";

class Advertising : public ServicesTest {
protected:
    // Both callbacks append to Ends, so a request that ends twice, or with both results, shows up
    // in the text.
    void Request() {
        RewardedVideoCommand(AdsPlacementNameId::InLevelLootBox, {Forever(), [this] { Ends += "paid "; }},
                             {Forever(), [this] { Ends += "failed "; }})
            .Execute();
    }

    std::string Ends;
};

// HasStock and CanDisplay set up the mediation; IsRewarded is how the video is closed and
// therefore also the expected result. It is false wherever no video can be shown.
struct Outcome {
    const char* Name;
    bool HasStock;
    bool CanDisplay;
    bool IsRewarded;
};

class VideoOutcomes : public Advertising, public WithParamInterface<Outcome> {
protected:
    VideoOutcomes() {
        Mediation->HasStock = GetParam().HasStock;
        Mediation->CanDisplay = GetParam().CanDisplay;
        Start(NoTickets, OfferButton);
        // A speed of 2 tells a restored game speed apart from a plain reset to 1.
        Data().InLevelManager().DefaultGameSpeed = 2;
        TimeManager::GameSpeedChanged(2);
    }

    // Takes a request to its end. A video is closed here only if one could appear; the other
    // outcomes must finish by themselves within the two frames. Stock and display are then put
    // right, so that the next request can be played out as Watched.
    void PlayOut(const Outcome& outcome) {
        Step(2);
        if (outcome.HasStock && outcome.CanDisplay) {
            // The game stands still while the video is open.
            EXPECT_EQ(Time::Scale(), 0);
            Mediation->Close(AdFormat::Rewarded, outcome.IsRewarded);
        }
        EXPECT_EQ(Time::Scale(), 2);
        Mediation->HasStock = Mediation->CanDisplay = true;
        Run(2);
    }

    static constexpr Outcome Watched{"", true, true, true};
};

TEST_P(VideoOutcomes, ACommandEndsOnceAndIsNotPaidByALaterVideo) {
    const std::string first = GetParam().IsRewarded ? "paid " : "failed ";
    Request();
    PlayOut(GetParam());
    EXPECT_EQ(Ends, first);

    // If the first command were still listening, this video would pay it as well and Ends would
    // hold one entry too many.
    Request();
    PlayOut(Watched);
    EXPECT_EQ(Ends, first + "paid ");
}

TEST_P(VideoOutcomes, AButtonPaysOnlyForAWatchedVideoAndStaysAlive) {
    int rewards = 0;
    Get<AdsRewardButton>("Offer").OnRewarded.Add(Forever(), [&] { ++rewards; });
    Drive("tap AdsRewardButton");
    PlayOut(GetParam());
    // The flag counts as 0 or 1, so an unrewarded outcome expects no reward here and exactly one
    // after the second video.
    EXPECT_EQ(rewards, GetParam().IsRewarded);

    Drive("tap AdsRewardButton");
    PlayOut(Watched);
    EXPECT_EQ(rewards, GetParam().IsRewarded + 1);
}

INSTANTIATE_TEST_SUITE_P(, VideoOutcomes,
                         Values(Outcome{"Rewarded", true, true, true}, Outcome{"ClosedEarly", true, true, false},
                                Outcome{"NoneAvailable", false, true, false},
                                Outcome{"DisplayFailed", true, false, false}),
                         [](const auto& each) { return each.param.Name; });

TEST_F(Advertising, ATicketTakesThePlaceOfAVideo) {
    Start(R"({"AdsCoins": 1})");
    Request();
    EXPECT_EQ(Ends, "paid ");
    // The single ticket is gone, so nothing is paid at once: Ends stays as it was and the list
    // below holds just one spending and one showing.
    Request();
    EXPECT_EQ(Ends, "paid ");

    EXPECT_THAT(
        Reports->Events,
        ElementsAre(
            "spend_virtual_currency ParameterTS='0' currency=1 destination='InLevelLootBox' virtual_currency_name='TS'",
            "EventAdShowed ParameterPlaceId='InLevelLootBox'"));
    EXPECT_EQ(Hub().analyticsManager->GetSession().events.ValueOr("custom_event_12"), 1);
}

TEST_F(Advertising, TheBannersBackingCoversTheScreenOnlyUnderALoadedBanner) {
    KitConfig().AndroidBanner = "unit";
    // The backing follows the loaded banner, not the request for one: without stock it stays off
    // even though the banner is not hidden.
    for (const bool hasStock : {false, true}) {
        Mediation->HasStock = hasStock;
        Start();
        Loomkit::AdsManager& ads = *Hub().adsManager;
        const SceneObject& backing = *Hub().Object().Find("Backing/Safe/Banner");
        EXPECT_FALSE(ads.bannerHide()) << "the kit asks for it at once";
        EXPECT_EQ(backing.IsActive(), hasStock) << "stock " << hasStock;

        ads.HideBanner(true);
        EXPECT_FALSE(backing.IsActive());
        // Asking for the banner again must not bring the backing up when there is nothing to put
        // on it.
        ads.HideBanner(false);
        EXPECT_EQ(backing.IsActive(), hasStock) << "stock " << hasStock;
        Relaunch();
    }
}

TEST_F(Advertising, InterstitialsArePacedAndAlwaysReleaseTheirCaller) {
    KitConfig().AndroidInterstitial = "unit";
    Start();
    Loomkit::AdsManager& ads = *Hub().adsManager;
    int released = 0;
    const engine::Action<> release(Forever(), [&] { ++released; });

    Run(21);
    EXPECT_FALSE(ads.ShowInterstitial(release)) << "the first is refused";
    Mediation->CanDisplay = false;
    EXPECT_TRUE(ads.ShowInterstitial(release));
    Step(2);
    // Two releases for two calls: the refused one let its caller go as well, and so did the one
    // that failed to display.
    EXPECT_EQ(released, 2);
    EXPECT_FALSE(Hub().Object().Find("Backing/Interstitial")->IsActive());

    Mediation->CanDisplay = true;
    // A failed display does not restart the wait, so the next call is accepted immediately.
    EXPECT_TRUE(ads.ShowInterstitial(release));
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    Mediation->Close(AdFormat::Interstitial);
    EXPECT_EQ(released, 3);

    // The wait goes on while game time stands still: not over after 19 seconds, over after 21.
    // Passing true gets a yes before that.
    Time::SetScale(0);
    Run(19);
    EXPECT_FALSE(ads.IsInterstitial());
    EXPECT_TRUE(ads.IsInterstitial(true));
    Run(2);
    EXPECT_TRUE(ads.IsInterstitial());

    // Closing a rewarded video restarts the wait only under the True override. NoOverride has to
    // come first, since the other case uses up the readiness that both start from.
    for (const auto reset : {Loomkit::BooleanOverride::NoOverride, Loomkit::BooleanOverride::True}) {
        ads.rewardedResetDelayOverride = reset;
        Mediation->Close(AdFormat::Rewarded);
        EXPECT_EQ(ads.IsInterstitial(), reset == Loomkit::BooleanOverride::NoOverride);
    }
}

TEST_F(Advertising, TheBannerIsAsLastAskedAndKeptFromOldPlayers) {
    KitConfig().AndroidBanner = "unit";
    Start();
    const Loomkit::AdsManager& kit = *Hub().adsManager;
    // The list holds a repeated request and a change in both directions, so neither a toggle nor a
    // one-time switch would pass.
    for (const bool isShown : {false, true, true, false}) {
        (isShown ? Ads::AdsManager::ShowBanner : Ads::AdsManager::HideBanner)();
        EXPECT_EQ(Mediation->IsBannerVisible, isShown);
        EXPECT_EQ(kit.bannerHide(), !isShown);
    }

    // From this check on, a request to show the banner leaves it hidden.
    Data().SetCheckDone(CheckId::NoMoreInterstitials);
    Ads::AdsManager::ShowBanner();
    EXPECT_FALSE(Mediation->IsBannerVisible);
    EXPECT_TRUE(kit.bannerHide());
}

TEST_F(Advertising, AMissingBannerIsReportedOnce) {
    KitConfig().AndroidBanner = "";
    Start();
    for (int i = 0; i < 3; ++i)
        Ads::AdsManager::HideBanner();
    const size_t first = Logged().find("[Ads] not init");
    ASSERT_NE(first, std::string::npos);
    // Searching from one past the first match finds a repeat of the message, if the later calls
    // logged any.
    EXPECT_EQ(Logged().find("[Ads] not init", first + 1), std::string::npos);
}

TEST_F(Advertising, FailedLoadsAreRetriedAndOnlyTheFirstAsksTheBidder) {
    KitConfig().AndroidBanner = "";
    KitConfig().BidderAndroidRewarded = "bids";
    Mediation->HasStock = false;
    Start();
    Run(5);
    // Three loads were tried in five seconds, yet one extra was recorded, so the retries went out
    // without asking for a bid.
    EXPECT_EQ(Mediation->Loads, 3);
    EXPECT_THAT(Mediation->Extras, ElementsAre("house_rewarded companion_ad_error No bid"));
}

TEST_F(Advertising, SmallRevenuesAddUpAcrossLaunches) {
    const auto pay = [this] {
        // Raises the payment notice directly; no video needs to be shown for revenue to count.
        Mediation->Notices(AdFormat::Rewarded).RevenuePaid.Raise({"unit", "REWARDED", 0.00004, "net"});
    };
    Start();
    pay();
    pay();
    EXPECT_THAT(Reports->Events, IsEmpty());

    // The sum so far is 0.00008, too little to report, and has to survive the relaunch.
    Relaunch();
    Start();
    pay();
    pay();
    // The third payment brings the sum to 0.00012 and sends it as one event. The pattern leaves
    // room for rounding in the last digits.
    EXPECT_THAT(Reports->Events,
                ElementsAre(MatchesRegex("ad_impression ad_platform='House' ad_source='net' ad_unit_name='unit' "
                                         "ad_format='REWARDED' value=0.00012[0-9]* currency='USD'")));
    // The report emptied the sum, so only the fourth payment is left in it. The session lists the
    // two payments of this launch.
    EXPECT_EQ(Hub().dataManager->GetQuarnelRevenue().ValueOr("REWARDEDnetFR"), 0.00004);
    EXPECT_EQ(Hub().analyticsManager->GetSession().ads_rewarded.size(), 2);
}

using HouseAdvertisement = WidgetTest;

TEST_F(HouseAdvertisement, CoversTheGameAndPaysOnlyIfWatchedToTheEnd) {
    Show(OfferButton, NoTickets);
    int rewards = 0;
    Get<AdsRewardButton>("Offer").OnRewarded.Add(Forever(), [&] { ++rewards; });

    Drive("wait 0.1\ntap AdsRewardButton\nwait 2.5");
    EXPECT_EQ(Time::Scale(), 0);
    // The advertisement lies over the button, so the script cannot reach it and throws.
    EXPECT_ANY_THROW(Drive("tap AdsRewardButton"));
    Drive("tap Advertisement/Safe/Close\nwait 1");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Time::Scale(), 1);

    // Left alone for 3.2 seconds the advertisement ends without a tap, pays and lets game time go
    // on. Closing it after 2.5 paid nothing.
    Drive("tap AdsRewardButton\nwait 3.2");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(ReadFile(DataFolder() / "reports/attribution.jsonl"), HasSubstr("2_rewardeds_watched"));
}

} // namespace
} // namespace game

#pragma once

#include "game/foundation/prelude.h"

namespace game::Ads {

/// The game's way to rewarded videos and the banner. To offer a reward use an `AdsRewardButton` or a
/// `RewardedVideoCommand`, which also take tickets. Interstitials are switched off.
class AdsManager {
public:
    /// False when a rewarded show begins, and true when it has ended in any way.
    static Event<bool>& RewardedStateChanged();
    /// The reward was earned. It comes before `RewardedStateChanged(true)`.
    static Event<>& EventRewrdedDone();
    /// For a show that breaks down. The kit reports none: every unrewarded end is a bare `RewardedStateChanged(true)`.
    static Event<>& EventRewardedShowError();

    /// Game time stands still while the video is on screen. With none to show, the show ends inside this call.
    static void ShowRewarded(std::string_view placementName, std::string_view placementId = {});
    /// Whether the facade is up, which it is from its first use.
    static bool IsRewardedReady(std::string_view placementId = {});
    /// The kit keeps a video loaded by itself.
    static void LoadExtraRewarded(std::string_view /*placementId*/ = {}) {}

    /// Players whose record has `CheckId::NoMoreInterstitials` never see it.
    static void ShowBanner();
    static void HideBanner();

    static bool IsInterstitialEnabled() { return false; }
    static bool IsInterstitialReady(std::string_view /*placementId*/ = {}) { return IsInterstitialEnabled(); }
    static void ShowInterstitial();

    /// The pause between interstitials, in unscaled time. The first two start it afresh.
    static void Init() { UpdateInterstitialTime(); }
    static void UpdateInterstitialTime();
    static bool IsCanShowInterstitial();
};

} // namespace game::Ads

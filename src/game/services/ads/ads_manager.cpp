/*
 * Passes the game's advertising calls to the kit and turns the end of a rewarded show into events.
 * ShowRewarded raises RewardedStateChanged(false) and hands the kit OnShowEnded, which raises
 * RewardedDone for an earned reward and then RewardedStateChanged(true) in either case. The events
 * and the interstitial timer live in one shared State.
 */
#include "game/services/ads/ads_manager.h"

#include "game/data/data_manager.h"
#include "game/services/loomkit/ads_manager.h"
#include "game/services/loomkit/vx_manager.h"

namespace game::Ads {
namespace {

struct State {
    Event<bool> RewardedStateChanged;
    Event<> RewardedDone;
    Event<> RewardedShowError;
    float _nextInterstitialTime = 0; ///< Seconds of unscaled time.
    bool _isInitialized = true;      ///< From the first use on; nothing lowers it.
};

Global<State> state;

Loomkit::AdsManager& Kit() {
    return *Loomkit::Hub().adsManager;
}

void OnShowEnded(bool isEarned) {
    // Whatever becomes of the reward, the buttons must come back.
    if (isEarned)
        Guarded("an advertisement's reward", [] { state->RewardedDone.Raise(); });
    // Must stay behind RewardedDone: a RewardedVideoCommand that is still waiting takes this true
    // as a failure.
    state->RewardedStateChanged.Raise(true);
}

} // namespace

Event<bool>& AdsManager::RewardedStateChanged() {
    return state->RewardedStateChanged;
}

Event<>& AdsManager::EventRewrdedDone() {
    return state->RewardedDone;
}

Event<>& AdsManager::EventRewardedShowError() {
    return state->RewardedShowError;
}

bool AdsManager::IsRewardedReady(std::string_view) {
    return state->_isInitialized;
}

void AdsManager::ShowRewarded(std::string_view, std::string_view) {
    if (!state->_isInitialized)
        return;
    Guarded("a rewarded video", [] {
        // Raised before the kit is called, because a show without a video ends inside that call
        // and its true has to follow this false.
        RewardedStateChanged().Raise(false);
        Kit().ShowRewarded({Forever(), &OnShowEnded});
    });
}

void AdsManager::ShowBanner() {
    if (state->_isInitialized && !Data().IsCheckDone(CheckId::NoMoreInterstitials))
        Kit().HideBanner(false);
}

void AdsManager::HideBanner() {
    if (state->_isInitialized)
        Kit().HideBanner(true);
}

void AdsManager::ShowInterstitial() {
    if (state->_isInitialized && IsInterstitialReady())
        Kit().ShowInterstitial();
}

void AdsManager::UpdateInterstitialTime() {
    // With a pause of 60 seconds, a call at time 100 keeps IsCanShowInterstitial false until 160.
    state->_nextInterstitialTime = Time::Unscaled() + StaticData::AdsPauseSeconds;
}

bool AdsManager::IsCanShowInterstitial() {
    return Time::Unscaled() >= state->_nextInterstitialTime;
}

} // namespace game::Ads

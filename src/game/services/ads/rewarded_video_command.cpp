/*
 * Settles one reward request by whichever answer comes first. The constructor subscribes the
 * shared Request to the facade's three events; Execute then pays with a ticket, starts a video or
 * fails at once, and the result goes through Request::End.
 */
#include "game/services/ads/rewarded_video_command.h"

#include "game/data/data_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/plugins_manager.h"

namespace game {

using Ads::AdsManager;

/// The handlers on the facade's events keep it alive until it ends.
struct RewardedVideoCommand::Request final : Trackable {
    // The handlers own shared pointers to this request and sit in events that outlive the command,
    // so without their removal the request would stay in memory and go on listening.
    void StopWaiting() {
        IsWaiting = false;
        AdsManager::EventRewrdedDone().RemoveAll(this);
        AdsManager::EventRewardedShowError().RemoveAll(this);
        AdsManager::RewardedStateChanged().RemoveAll(this);
    }

    void End(bool isRewarded) {
        if (!IsWaiting)
            return;
        // Stops before calling back, so that a callback which starts another request or raises
        // these events cannot settle this one twice.
        StopWaiting();
        (isRewarded ? _onRewarded : _onFailed)();
    }

    AdsPlacementNameId _placementName{};
    Action<> _onRewarded;
    Action<> _onFailed;
    std::string _placementId; ///< Kept for the services that tell placements apart by id; the kit does not.
    bool IsWaiting = true;
};

RewardedVideoCommand::RewardedVideoCommand(AdsPlacementNameId placementName, Action<> onRewarded, Action<> onFailed,
                                           std::string placementId)
    : _request(std::make_shared<Request>()) {
    _request->_placementName = placementName;
    _request->_onRewarded = std::move(onRewarded);
    _request->_onFailed = std::move(onFailed);
    _request->_placementId = std::move(placementId);

    AdsManager::EventRewrdedDone().Add(_request.get(), [request = _request] { request->End(true); });
    AdsManager::EventRewardedShowError().Add(_request.get(), [request = _request] { request->End(false); });
    // The false that opens a show is ignored. A true that finds the request still waiting means
    // that the video closed without a reward.
    AdsManager::RewardedStateChanged().Add(_request.get(), [request = _request](bool hasEnded) {
        if (hasEnded)
            request->End(false);
    });
}

void RewardedVideoCommand::Execute() const {
    // A callback may destroy this command.
    const std::shared_ptr<Request> request = _request;
    const AdsPlacementNameId placement = request->_placementName;
    if (!AdsManager::IsRewardedReady())
        return request->End(false);
    if (ResourceDataManager& wallet = Data().ResourceDataManager(); wallet.AdsCoins() > 0) {
        // The ticket goes before the callback runs, so onRewarded sees the reduced balance: 3
        // become 2, and no video is shown.
        wallet.AddAdsCoins(-1, EnumName(placement));
        request->End(true);
    } else {
        AdsManager::ShowRewarded(EnumName(placement));
        Plugins().Analytics().LogAdShowed(placement, 1);
    }
}

void RewardedVideoCommand::Remove() const {
    _request->StopWaiting();
}

} // namespace game

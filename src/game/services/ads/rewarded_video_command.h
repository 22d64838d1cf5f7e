#pragma once

#include "game/foundation/ids/ads_placement_name_id.h"
#include "game/foundation/prelude.h"

namespace game {

/// One request for a reward, paid with a ticket if the player has one and otherwise with a video:
///
///     RewardedVideoCommand(AdsPlacementNameId::BonusSkill, {this, &Offer::Grant}, {this, &Offer::Resume}).Execute();
///
/// Exactly one of the callbacks runs, once: inside `Execute` for a ticket or when there is no video, else when the
/// video closes. The request listens from its creation, so execute it at once. It need not be kept.
class RewardedVideoCommand {
public:
    RewardedVideoCommand(AdsPlacementNameId placementName, Action<> onRewarded, Action<> onFailed = nullptr,
                         std::string placementId = {});

    void Execute() const;
    /// Gives up the request; neither callback will run.
    void Remove() const;

private:
    struct Request;

    std::shared_ptr<Request> _request;
};

} // namespace game

#include "game/services/store_review.h"

#include "game/data/data_manager.h"
#include "game/foundation/events/events.h"

namespace game {

void StoreReview::RequestPopup() {
    if (!Data().PlayerDataManager().IsReviewDone())
        ShowPopup();
}

void StoreReview::ShowPopup() {
    Broadcast(EventShowReviewPopup{});
}

} // namespace game

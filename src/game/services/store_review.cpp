/*
 * Requests go out as EventShowReviewPopup on the event bus; only RequestPopup first checks that no
 * review is recorded as done, while the other two calls broadcast unconditionally.
 */
#include "game/services/store_review.h"

#include "game/data/data_manager.h"
#include "game/foundation/events/events.h"

namespace game {
namespace {

Global<Action<>> _onCantShowNativePopup;

} // namespace

void StoreReview::RequestPopup() {
    if (!Data().PlayerDataManager().IsReviewDone())
        ShowPopup();
}

void StoreReview::ShowPopup() {
    Broadcast(EventShowReviewPopup{});
}

void StoreReview::TryShowNativePopup(Action<> onCantShowNativePopup) {
    *_onCantShowNativePopup = std::move(onCantShowNativePopup);
    ShowPopup();
}

} // namespace game

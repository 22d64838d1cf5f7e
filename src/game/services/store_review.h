#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Asks the player to rate the game.
class StoreReview {
public:
    /// Unless the player has done so already.
    static void RequestPopup();
    static void ShowPopup();
    /// The game's own popup stands in for the store's, so the callback is kept and never needed.
    static void TryShowNativePopup(Action<> onCantShowNativePopup);
};

} // namespace game

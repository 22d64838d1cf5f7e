/*
 * Gives the refusal feedback at once, and leaves the drawing of the two-second hint to whichever
 * listener takes the broadcast event.
 */
#include "game/ui/menu/refusal.h"

#include "game/foundation/foundation.h"

namespace game {

void RefuseWithHint(std::string text, Vector3 position, std::optional<float> restHeight) {
    constexpr float HintDuration = 2;
    Feedback::Refused();
    Broadcast(EventShowHint{.IsShow = true,
                            .Text = std::move(text),
                            .Duration = HintDuration,
                            .Position = position,
                            .RestHeight = restHeight});
}

} // namespace game

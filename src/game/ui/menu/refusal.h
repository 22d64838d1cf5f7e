#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Turns a tap down: the error click, a warning buzz, and a short hint that rises from `position` on the screen, to
/// `restHeight` if given.
void RefuseWithHint(std::string text, Vector3 position, std::optional<float> restHeight = {});

} // namespace game

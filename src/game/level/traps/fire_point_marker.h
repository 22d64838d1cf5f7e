#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Tags a scene object for level data to find. It does nothing itself.
class FirePointMarker final : public Component {};

} // namespace game

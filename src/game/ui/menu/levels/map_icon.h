#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Marks the picture of a map.
class MapIcon final : public Component {};

} // namespace game

#pragma once

#include "game/foundation/ids/ids.h"

namespace game {

/// What stands behind a Play button: it starts a run for energy, once.
class RunStarter {
public:
    /// Without enough energy it refuses, and broadcasts `EventNoEnergy`.
    void Start(MapId map);

private:
    bool _hasStarted = false; ///< The menu stays on screen while the level loads.
};

} // namespace game

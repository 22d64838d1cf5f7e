#pragma once

// The bus and every record that travels on it.

#include "game/foundation/events/combat_events.h"
#include "game/foundation/events/interface_events.h"
#include "game/foundation/events/level_events.h"
#include "game/foundation/events/progress_events.h"

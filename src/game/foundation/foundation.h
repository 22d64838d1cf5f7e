#pragma once

// The services of the foundation that most components use, in one include.

#include "game/foundation/components/initialization_waiter.h"
#include "game/foundation/components/singleton_behaviour.h"
#include "game/foundation/delegates.h"
#include "game/foundation/events/events.h"
#include "game/foundation/extensions.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/pool.h"
#include "game/foundation/sound/feedback.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/time_manager.h"

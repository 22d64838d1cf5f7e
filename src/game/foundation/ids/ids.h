#pragma once

// Every id that the game shares. Player records store them as numbers, so a member is never renumbered; localisation
// keys and content use their names, so it is never respelt either.

#include "game/foundation/ids/daily_achievement_id.h"
#include "game/foundation/ids/economy_ids.h"
#include "game/foundation/ids/effect_type_id.h"
#include "game/foundation/ids/equipment_ids.h"
#include "game/foundation/ids/level_ids.h"
#include "game/foundation/ids/progress_ids.h"
#include "game/foundation/ids/skill_ids.h"
#include "game/foundation/ids/sound_ids.h"

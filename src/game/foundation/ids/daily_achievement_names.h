#pragma once

#include "engine/core/enum_names.h"
#include "game/foundation/ids/daily_achievement_id.h"

/// The ids of tasks run past the values whose names the engine finds by itself. Include this wherever one is read from
/// content or a record, or is formatted.
template <>
const engine::detail::EnumTable& engine::detail::TableOf<game::DailyAchievementId>();

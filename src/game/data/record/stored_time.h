#pragma once

#include "engine/core/calendar.h"
#include "game/data/record/save_data.h"

namespace game {

/// Reads a time of the player record that cannot rightly lie beyond `latest`: when something was last done, which is
/// no later than now, or when a wait ends, which is no further off than the wait itself. A time beyond that was stored
/// while the clock ran ahead, and would hold the wait for as long as the clock was ahead once it is set right. It is
/// stored as `latest` instead, with the record written and a line in the log, so that it is said once.
/// Nothing if the text cannot be read.
std::optional<DateTime> ReadStoredTime(SaveData& record, std::string& stored, DateTime latest, std::string_view what);

} // namespace game

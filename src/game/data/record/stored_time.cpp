/*
 * Reads a date from text and, when it lies past a limit, saves the limit in its place.
 */
#include "game/data/record/stored_time.h"

namespace game {

std::optional<DateTime> ReadStoredTime(SaveData& record, std::string& stored, DateTime latest, std::string_view what) {
    const std::optional<DateTime> time = ParseDate(stored);
    if (!time || *time <= latest)
        return time;
    Log::Warning("{0} {1} is ahead of the clock, which has been set back since; it is now {2}", what, stored,
                 FormatDate(latest));
    stored = FormatDate(latest);
    record.Save();
    // Parsed back, so the result matches what the next read will give.
    return ParseDate(stored);
}

} // namespace game

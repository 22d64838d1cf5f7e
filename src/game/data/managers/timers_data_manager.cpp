#include "game/data/managers/timers_data_manager.h"

namespace game {

void TimersDataManager::SetTimer(TimerId timer, DateTime end) {
    SaveData.Timers[timer] = FormatDate(end);
    DataChanged();
}

DateTime TimersDataManager::EndTime(TimerId timer) const {
    return ParseDate(CheckTimer(timer)).value_or(Calendar::LocalNow());
}

TimeSpan TimersDataManager::TimeLeft(TimerId timer) const {
    // The end is read first, since for an unset timer it is the clock too, and must not be the later reading.
    const DateTime end = EndTime(timer);
    return end - Calendar::LocalNow();
}

} // namespace game

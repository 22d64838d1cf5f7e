#include "game/data/managers/timers_data_manager.h"

#include "game/data/record/stored_time.h"
#include "game/data/settings/shop_content.h"

namespace game {

void TimersDataManager::SetTimer(TimerId timer, DateTime end) {
    SaveData.Timers[timer] = FormatDate(end);
    DataChanged();
}

DateTime TimersDataManager::EndTime(TimerId timer) const {
    const DateTime now = Calendar::LocalNow();
    std::string* const stored = SaveData.Timers.Find(timer);
    if (!stored)
        return now;
    const std::optional<int> minutes = ShopContent::Get().ShopData().Minutes(timer);
    const DateTime latest = minutes ? now + std::chrono::minutes(*minutes) : LatestDate;
    return ReadStoredTime(SaveData, *stored, latest, Format("The end of the wait for {0}", timer)).value_or(now);
}

TimeSpan TimersDataManager::TimeLeft(TimerId timer) const {
    // The end is read first, since for an unset timer it is the clock too, and must not be the later reading.
    const DateTime end = EndTime(timer);
    return end - Calendar::LocalNow();
}

} // namespace game

#pragma once

#include "engine/core/calendar.h"
#include "game/data/managers/base_data_manager.h"

namespace game {

/// When the shop's timed packs can be taken again. All times are local; a timer that was never set has passed.
class TimersDataManager final : public BaseDataManager {
public:
    using BaseDataManager::BaseDataManager;

    const OrderedMap<TimerId, std::string>& Timers() const { return SaveData.Timers; }
    void SetTimer(TimerId timer, DateTime end);
    /// The stored text, or the empty text.
    std::string CheckTimer(TimerId timer) const { return SaveData.Timers.ValueOr(timer); }
    /// An end further off than the timer's own wait is taken as that wait from now.
    DateTime EndTime(TimerId timer) const;
    /// Negative once it has passed.
    TimeSpan TimeLeft(TimerId timer) const;
    bool IsPassed(TimerId timer) const { return TimeLeft(timer) <= TimeSpan::zero(); }
};

} // namespace game

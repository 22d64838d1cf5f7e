/*
 * Advances the chest counters and works out when the daily chest and the daily reward are next
 * ready, which is one day after the stored time of the last claim. Asking for a time first repairs
 * a stored one that cannot be read, so a query can write the record. Claims go through Take, which
 * counts, stamps the local time and saves.
 */
#include "game/data/managers/chests_data_manager.h"

#include "game/data/record/stored_time.h"
#include "game/foundation/extensions.h"
#include "game/foundation/local_notifications.h"

namespace game {
namespace {

constexpr std::chrono::days Cadence(1);
constexpr std::chrono::hours FirstChestWait(8);
constexpr int DaysInWeek = 7;

} // namespace

void ChestsDataManager::NextChest(RewardChestTypeId chest) {
    AddSaturated(ChestIndex(chest), 1);
    DataChanged();
}

DateTime DailyChestDataManager::NextChestTime() {
    if (RepairTime(SaveData.DailyChestSave, FirstChestWait) && LocalNotifications::Current())
        LocalNotifications::Current()->ScheduleDailyChest(FirstChestWait.count());
    return LastTaken(SaveData.DailyChestSave, "The last daily chest") + Cadence;
}

DateTime DailyChestDataManager::NextRewardTime() {
    RepairTime(SaveData.DailyRewardSave, TimeSpan::zero());
    return LastTaken(SaveData.DailyRewardSave, "The last daily reward") + Cadence;
}

void DailyChestDataManager::NextDayReward() {
    Take(SaveData.DailyRewardSave);
    if (LocalNotifications::Current())
        LocalNotifications::Current()->ScheduleDailyReward();
}

void DailyChestDataManager::GradeDailyReward() {
    if (!IsCanGradeDailyReward())
        return;
    ++SaveData.DailyRewardSave.GradeIndex;
    DataChanged();
}

int DailyChestDataManager::ExtraReward() const {
    return DailyRewardData().GradeScReward * Clamp(RewardGradeIndex(), 0, DailyRewardData().GradesMaxCount);
}

void DailyChestDataManager::Take(DailyChestSave& daily) {
    AddSaturated(daily.ChestIndex, 1);
    daily.LastChestTime = FormatDate(Calendar::LocalNow());
    // The seventh claim moves the count from 6 to 7, and 7 % 7 is 0, so the raised steps start
    // again from zero.
    if (daily.ChestIndex % DaysInWeek == 0)
        daily.GradeIndex = 0;
    DataChanged();
}

DateTime DailyChestDataManager::LastTaken(DailyChestSave& daily, std::string_view what) {
    return ReadStoredTime(SaveData, daily.LastChestTime, Calendar::LocalNow(), what).value();
}

bool DailyChestDataManager::RepairTime(DailyChestSave& daily, TimeSpan wait) {
    if (ParseDate(daily.LastChestTime))
        return false;
    // Stores a made-up earlier claim, so that adding the day gives the wait: at noon with eight
    // hours it is 20:00 yesterday, which makes the chest ready at 20:00 today.
    daily.LastChestTime = FormatDate(Calendar::LocalNow() + wait - Cadence);
    SaveData.Save();
    return true;
}

} // namespace game

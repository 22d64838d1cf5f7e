#pragma once

#include "engine/core/calendar.h"
#include "game/data/record/save_data.h"
#include "game/services/tasks/achievements_static_data.h"

namespace game {

/// Keeps the daily and the weekly list of tasks, and the keys that claiming them earns. The periods are rolling, in
/// local time: a list is replaced at the first `CheckReset` more than a day, or a week, after it was drawn.
/// It grants nothing; the caller of `TakePrize` and `OpenChest` does.
class AchievementsManager final : public Trackable {
public:
    /// How the times of the last checks are stored: `FormatDate` writes it, in local time.
    static constexpr std::string_view TimeFormatConst = "yyyyMMddHHmmss";

    AchievementsManager(SaveData& save, const AchievementsStaticData& achievementsStaticData);
    AchievementsManager(const AchievementsManager&) = delete;

    const AchievementList& Achievements(bool isWeekly) const {
        return isWeekly ? _weeklyAchievements : _dailyAchievements;
    }
    std::shared_ptr<Achievement> GetAchievement(DailyAchievementId id) const {
        return _achievementsStaticData.GetAchievement(id);
    }
    /// Marks the prize as taken, and adds a key.
    void TakePrize(DailyAchievementId id);

    int ChestIndex() const { return _save.DailyAchievementsChestSave.ChestIndex; }
    int KeysCount() const { return _save.DailyAchievementsChestSave.KeysCount; }
    int ChestKeysToOpen() const { return AchievementsStaticData::ChestKeysToOpen(ChestIndex()); }
    const PrizeList& PrizesForChest() const { return _achievementsStaticData.PrizesForChest(ChestIndex()); }
    bool IsCanOpenChest() const { return KeysCount() >= ChestKeysToOpen(); }
    /// Pays the keys and moves on to the next chest, so ask for `PrizesForChest` first.
    void OpenChest();

    /// Replaces the lists that are due. A prize that waits to be claimed stays.
    void CheckReset();
    DateTime ResetDate(bool isWeekly) const;
    /// A time ahead of the clock counts as now.
    DateTime LastDayTime() const { return LastCheck(_save.DailyAchievementsChestSave.LastDayCheckTime, "daily"); }
    DateTime LastWeekTime() const { return LastCheck(_save.DailyAchievementsChestSave.LastWeekCheckTime, "weekly"); }
    /// What cannot be read counts as a month ago.
    static DateTime DateTimeByString(std::string_view time);

    /// Takes the lists afresh from the player record, as is needed when that has been replaced.
    void BindSavedLists();

    /// With the task that changed, or `None` after a change to the lists or the chest.
    Event<DailyAchievementId> OnDataUpdate;

private:
    DateTime LastCheck(std::string& stored, std::string_view list) const;
    void ResetDay();
    void ResetWeek();
    AchievementList GetNewAchievements(int totalCount, AchievementDifficulty difficulty,
                                       const AchievementList& current);
    void InitAchievements(DailyAchievementId id, Achievement& task);
    void OnAchievementUpdated(const Achievement& task);
    void SaveAndAnnounce(DailyAchievementId id);

    const AchievementsStaticData& _achievementsStaticData;
    SaveData& _save;
    AchievementList _dailyAchievements;
    AchievementList _weeklyAchievements;
};

} // namespace game

#pragma once

#include "engine/core/calendar.h"
#include "game/data/managers/base_data_manager.h"

namespace game {

/// Counts the chests opened of each kind, so that every opening takes that kind's next prize list.
class ChestsDataManager final : public BaseDataManager {
public:
    using BaseDataManager::BaseDataManager;

    /// What the next opening gives, with its random entries not yet drawn.
    PrizeList ChestReward(RewardChestTypeId chest) { return StaticData.ChestReward(chest, ChestIndex(chest)); }
    void NextChest(RewardChestTypeId chest);

private:
    int& ChestIndex(RewardChestTypeId chest) { return SaveData.ChestIndex[chest]; }
};

/// The daily chest and the calendar of daily rewards. Each can be taken again a day after it last was.
class DailyChestDataManager final : public BaseDataManager {
public:
    using BaseDataManager::BaseDataManager;

    /// How many have been taken.
    int CurrentChestIndex() const { return SaveData.DailyChestSave.ChestIndex; }
    int CurrentRewardIndex() const { return SaveData.DailyRewardSave.ChestIndex; }

    /// Local time. The first time they are asked they store an answer: the chest in eight hours, the reward at once.
    DateTime NextChestTime();
    DateTime NextRewardTime();
    /// Mark them taken.
    void NextDayChest() { Take(SaveData.DailyChestSave); }
    void NextDayReward();

    /// The reward is raised in steps, which last until the week is complete.
    const game::DailyRewardData& DailyRewardData() const { return StaticData.DailyRewardData(); }
    int RewardGradeIndex() const { return SaveData.DailyRewardSave.GradeIndex; }
    bool IsCanGradeDailyReward() const { return RewardGradeIndex() < DailyRewardData().GradesMaxCount; }
    void GradeDailyReward();
    /// The coins that the steps add.
    int ExtraReward() const;

private:
    void Take(DailyChestSave& daily);
    /// When it was last taken; only after `RepairTime`.
    DateTime LastTaken(DailyChestSave& daily, std::string_view what);
    /// Gives `daily` a time that makes it ready after `wait`, if it has none that can be read. True if so.
    bool RepairTime(DailyChestSave& daily, TimeSpan wait);
};

} // namespace game

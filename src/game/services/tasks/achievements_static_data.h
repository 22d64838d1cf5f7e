#pragma once

#include "game/data/settings/rewards.h"
#include "game/services/tasks/achievement.h"

namespace game {

using AchievementList = OrderedMap<DailyAchievementId, std::shared_ptr<Achievement>>;

/// The pool that tasks are drawn from, and what the key chest gives.
class AchievementsStaticData final : public Settings {
public:
    void Bind(Fields& fields) override;

    const AchievementList& Achievements() const { return _achievements; }
    /// Null, after a warning, for an id that is not in the pool.
    std::shared_ptr<Achievement> GetAchievement(DailyAchievementId id) const;
    /// `None`, after a warning, unless this very object is in the pool.
    DailyAchievementId GetAchievementId(const Achievement& task) const;

    static int ChestKeysToOpen(int index) { return index * 2 + 3; }
    /// Chests past the end of the list repeat its last entry.
    const PrizeList& PrizesForChest(int index) const;

    int MaxDailyCount = 5;
    int MaxWeeklyCount = 5;

private:
    AchievementList _achievements;
    std::vector<Asset<ChestReward>> _chestRewards; ///< Never empty.
};

} // namespace game

/*
 * Looks up tasks by id or by object in one pool, and chest prizes by position in a list. A failed
 * task lookup logs a warning and returns an empty result, which the caller must test for.
 */
#include "game/services/tasks/achievements_static_data.h"

#include "game/foundation/extensions.h"

namespace game {

REGISTER_CLASS(AchievementsStaticData);

void AchievementsStaticData::Bind(Fields& fields) {
    FIELDS(fields, _achievements, _chestRewards, MaxDailyCount, MaxWeeklyCount);
}

std::shared_ptr<Achievement> AchievementsStaticData::GetAchievement(DailyAchievementId id) const {
    std::shared_ptr<Achievement> task = _achievements.ValueOr(id);
    if (!task)
        Log::Warning("Achievement with id {0} not found", id);
    return task;
}

DailyAchievementId AchievementsStaticData::GetAchievementId(const Achievement& task) const {
    // Compares addresses, not contents, so a copy of a pooled task is not found.
    for (const auto& [id, entry] : _achievements)
        if (entry.get() == &task)
            return id;
    Log::Warning("Achievement {0} not found", ReadableTypeName(typeid(task).name()));
    return DailyAchievementId::None;
}

const PrizeList& AchievementsStaticData::PrizesForChest(int index) const {
    return ArrayExtensions::Nearest(_chestRewards, index)->Items;
}

} // namespace game

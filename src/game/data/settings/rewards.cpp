/*
 * Binds chest and daily rewards, and picks the prizes for a chest's opening by its index.
 */
#include "game/data/settings/rewards.h"

#include "game/foundation/extensions.h"

namespace game {

REGISTER_CLASS(ChestReward);
REGISTER_CLASS(RewardList);

void ChestReward::Bind(Fields& fields) {
    FIELDS(fields, Items);
}

void RewardList::Bind(Fields& fields) {
    FIELDS(fields, _rewards, _isCircle);
}

PrizeList RewardList::Items(int index) const {
    if (_rewards.empty() || index < 0) {
        Log::Warning("No reward for index {0} for {1}", index, Name());
        return {};
    }
    // With 3 entries, index 5 gives entry 2 either way, but index 3 gives entry 0 in a circle and
    // entry 2 otherwise. The check above keeps the remainder from dividing by zero.
    return ArrayExtensions::Nearest(_rewards, _isCircle ? index % static_cast<int>(_rewards.size()) : index)->Items;
}

void DailyRewardData::Bind(Fields& fields) {
    FIELDS(fields, GradeScReward, GradesMaxCount);
}

} // namespace game

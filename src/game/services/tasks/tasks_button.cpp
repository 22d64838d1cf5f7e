/*
 * Drives what the player sees of the tasks button. The badge keeps no state: it is worked out anew
 * from the achievements manager on enabling and at each data update. The button's visibility is
 * decided once, at start, from the progress on the first map.
 */
#include "game/services/tasks/tasks_button.h"

#include "game/data/data_manager.h"
#include "game/services/tasks/achievements_manager.h"

namespace game {

REGISTER_CLASS(PrizeAttentionIndicator);
REGISTER_CLASS(QuestButtonAbTestChecker);

namespace {

constexpr int FirstDayWithTasks = 2; ///< Counted from 0.

bool IsAnyClaimable(const AchievementList& list) {
    return std::ranges::any_of(list, [](const auto& entry) { return entry.second->IsClaimable(); });
}

} // namespace

void PrizeAttentionIndicator::Bind(Fields& fields) {
    FIELDS(fields, _attentionIndicator);
}

void PrizeAttentionIndicator::Enabled() {
    Listen(Data().AchievementsManager().OnDataUpdate, &PrizeAttentionIndicator::Refresh);
    // The listener reports only later changes, so the badge needs this first call to match the
    // present state.
    Refresh();
}

void PrizeAttentionIndicator::Refresh() {
    const AchievementsManager& tasks = Data().AchievementsManager();
    _attentionIndicator->SetActive(tasks.IsCanOpenChest() || IsAnyClaimable(tasks.Achievements(false)) ||
                                   IsAnyClaimable(tasks.Achievements(true)));
}

void QuestButtonAbTestChecker::Bind(Fields& fields) {
    FIELDS(fields, _button);
}

void QuestButtonAbTestChecker::Started() {
    const MapProgressSave& reached = Data().LevelsDataManager().MapProgress(MapId::Map1);
    // Level 2 with progress 0 stays hidden; level 2 with progress 1 shows, and so does level 3
    // with progress 0.
    _button->SetActive(reached.Level > FirstDayWithTasks ||
                       (reached.Level == FirstDayWithTasks && reached.Progress > 0));
}

} // namespace game

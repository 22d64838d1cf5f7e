/*
 * Adds progress and raises one event: of 5, reaching 3 updates, reaching 5 completes.
 */
#include "game/level/quests/base_quest.h"

namespace game {

void BaseQuest::Bind(Fields& fields) {
    FIELDS(fields, MaxCount, IconTypeId, Reward);
}

void BaseQuest::OnEvent(int count) {
    Count += count;
    (Count < MaxCount ? OnQuestCounterUpdate : OnQuestCompleted).Raise(*this);
}

} // namespace game

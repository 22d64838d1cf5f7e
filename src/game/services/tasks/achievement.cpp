/*
 * Counts a task's progress in the shared saved record that Init hands over, so Init must come
 * before any count is read or added.
 */
#include "game/services/tasks/achievement.h"

#include "game/foundation/localization/localization_manager.h"

namespace game {

void Achievement::Bind(Fields& fields) {
    FIELDS(fields, _prize, _maxCount, _difficulty);
}

std::string Achievement::LocalizationKey() const {
    const std::string qualified = ReadableTypeName(typeid(*this).name());
    return fmt::format("{}{}", PREFIKS, Split(qualified, ':').back());
}

std::string Achievement::Description() const {
    return Localize(LocalizationKey());
}

void Achievement::Init(std::shared_ptr<AchievementSaveData> saveData, DailyAchievementId id) {
    _saveData = std::move(saveData);
    _id = id;
}

// Capped at what is left: with 8 of 10 done, adding 5 adds 2. The listener goes before the event
// is raised.
void Achievement::AddProgress(int count) {
    _saveData->Count += std::min(count, _maxCount - Count());
    if (IsCompleted())
        RemoveListener();
    EventAchievementUpdated.Raise(*this);
}

void Achievement::Reset() {
    *_saveData = {};
    RemoveListener();
}

} // namespace game

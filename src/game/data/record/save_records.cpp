/*
 * Lists the stored fields of each piece of the player record. `Bind` is not virtual, so the static
 * type decides which fields are listed, and a call through `LevelUpAble` covers only the level and
 * parts.
 */
#include "game/data/record/save_records.h"

namespace game {

void LevelUpAble::Bind(Fields& fields) {
    FIELDS(fields, Level, Parts);
}

void GunSave::Bind(Fields& fields) {
    // Without this call the level and parts would be left out.
    LevelUpAble::Bind(fields);
    FIELDS(fields, Id, GradeIds);
}

std::shared_ptr<GunSave> GunSave::CopyForLevel(game::Level level) const {
    // The level can change without touching the owned gun, but a change to the copy's `GradeIds`
    // would reach it.
    auto copy = std::make_shared<GunSave>(*this);
    copy->Level = level;
    return copy;
}

void GunGradeSave::Bind(Fields& fields) {
    LevelUpAble::Bind(fields);
    FIELDS(fields, Id);
}

void HeroItemSave::Bind(Fields& fields) {
    LevelUpAble::Bind(fields);
    FIELDS(fields, Id);
}

void HeroSave::Bind(Fields& fields) {
    FIELDS(fields, Id, Level, HeroItemIds, GunId, GunIds);
}

void MapProgressSave::Bind(Fields& fields) {
    FIELDS(fields, Level, Progress, Wave);
}

void LevelProgressSave::Bind(Fields& fields) {
    FIELDS(fields, Progress);
}

void DailyChestSave::Bind(Fields& fields) {
    FIELDS(fields, LastChestTime, ChestIndex, GradeIndex);
}

void AchievementsSaveData::Bind(Fields& fields) {
    FIELDS(fields, ChestIndex, KeysCount, LastDayCheckTime, LastWeekCheckTime);
}

void AchievementSaveData::Bind(Fields& fields) {
    FIELDS(fields, Count, IsPrizeTaken);
}

} // namespace game

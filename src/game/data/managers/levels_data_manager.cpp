/*
 * Moves the player through the maps and works out what the day to be played holds. Questions about
 * a map's settings go through `RequireMap`, which throws when there are none, while questions
 * about progress go through `MapProgress`, which opens a missing map instead. `StartMap` keeps a
 * copy of the progress before a level, and `SetThisLevelDone` moves the map on by a day.
 */
#include "game/data/managers/levels_data_manager.h"

#include "engine/scene/scenes.h"
#include "game/foundation/extensions.h"

namespace game {

int LevelsDataManager::MapsCount() const {
    return static_cast<int>(std::ranges::count_if(StaticData.MapsIds(), [](MapId map) { return map >= MapId::Map1; }));
}

MapId LevelsDataManager::Next(MapId map) const {
    const int number = static_cast<int>(map);
    // This counts on the numbered maps running from 0 without gaps: of three maps, 1 leads to 2,
    // and 2 stays 2.
    return number < MapsCount() - 1 ? static_cast<MapId>(number + 1) : map;
}

void LevelsDataManager::UnlockMap(MapId map) {
    if (IsMapOpened(map))
        return;
    SaveData.Maps[map] = std::make_shared<MapProgressSave>();
    DataChanged();
}

MapProgressSave& LevelsDataManager::MapProgress(MapId map) {
    if (!IsMapOpened(map)) {
        Log::Warning("Map with id = {0} have no saveData", map);
        UnlockMap(map);
    }
    return *SaveData.Maps.At(map);
}

int LevelsDataManager::Scene(MapId map) const {
    return RequireMap(map).SceneIndexFromMenuScene + game::StaticData::MenuScene;
}

int LevelsDataManager::GetMapLevelDay(MapId map, int currentDay) const {
    int day = currentDay;
    // If the two earlier maps take 10 and 15 days, day 3 here becomes 28. A map below `Map1` has
    // no earlier ones and keeps its day.
    for (const MapId earlier : StaticData.MapsIds())
        if (earlier >= MapId::Map1 && earlier < map)
            AddSaturated(day, RequireMap(earlier).DaysToUnlockNextMap);
    return day;
}

OrderedSet<EnemyTypeId> LevelsDataManager::EnemyTypes() {
    OrderedSet<EnemyTypeId> kinds;
    for (const BalanceWave& wave : BalanceForLevel().Waves)
        for (const EnemyTypeId kind : wave.EnemyTypes())
            kinds.Add(kind);
    return kinds;
}

int LevelsDataManager::CountOfEnemy(EnemyTypeId kind) {
    int count = 0;
    for (const BalanceWave& wave : BalanceForLevel().Waves)
        count += wave.CountOfEnemy(kind);
    return count;
}

void LevelsDataManager::StartMap(MapId map) {
    // Looked up first, so that a map without settings throws before the current map has changed.
    const int scene = Scene(map);
    SetCurrentMap(map);
    // Copies the progress of the current map, so it has to follow `SetCurrentMap`.
    CopyMapProgress();
    Scenes::LoadInBackground(scene);
}

void LevelsDataManager::SetLevelProgress(int wave, int progress) {
    MapProgressSave& save = MapProgress();
    save.Wave = wave;
    save.Progress = progress;
    DataChanged();
}

void LevelsDataManager::SetThisLevelDone() {
    // Raised before the call below, whose `DataChanged` then covers the new day as well.
    AddSaturated(MapProgress().Level, 1);
    SetLevelProgress(0, 0);
}

const Map& LevelsDataManager::RequireMap(MapId map) const {
    const game::Map* settings = Map(map);
    return settings ? *settings : throw std::out_of_range(fmt::format("Map {} has no settings", map));
}

} // namespace game

#pragma once

#include "game/data/managers/base_data_manager.h"

namespace game {

/// The player's place on the maps, and what the day to be played holds. Where no map is named it is the current one,
/// and where no day is named it is the one reached on that map.
class LevelsDataManager final : public BaseDataManager {
public:
    using BaseDataManager::BaseDataManager;

    MapId CurrentMap() const { return SaveData.CurrentMap; }
    /// It does not save.
    void SetCurrentMap(MapId map) { SaveData.CurrentMap = map; }
    /// The numbered maps, so without survival.
    int MapsCount() const;
    /// The last map stays itself.
    MapId Next(MapId map) const;

    bool IsMapOpened(MapId map) const { return SaveData.Maps.Contains(map); }
    void UnlockMap(MapId map);
    /// Asking for a map that is not open warns, and opens it.
    MapProgressSave& MapProgress(MapId map);
    MapProgressSave& MapProgress() { return MapProgress(CurrentMap()); }

    /// Null for a map without settings, for which the questions below throw.
    const game::Map* Map(MapId map) const { return StaticData.Map(map); }
    const game::Map* Map() const { return Map(CurrentMap()); }
    /// The index of its scene.
    int Scene(MapId map) const;
    /// The day counted across the maps, each earlier one standing for its `DaysToUnlockNextMap`.
    int GetMapLevelDay(MapId map, int currentDay) const;

    const game::BalanceForLevel& BalanceForLevel(MapId map, int day) const {
        return RequireMap(map).BalanceForLevel(day);
    }
    const game::BalanceForLevel& BalanceForLevel(MapId map) { return BalanceForLevel(map, MapProgress(map).Level); }
    const game::BalanceForLevel& BalanceForLevel() { return BalanceForLevel(CurrentMap()); }
    /// Of all the day's waves. A pause counts as `NotSet`.
    OrderedSet<EnemyTypeId> EnemyTypes();
    int CountOfEnemy(EnemyTypeId kind);
    /// These may be null.
    const SkillsList* SkillsFilter() { return RequireMap(CurrentMap()).SkillsFilter(MapProgress().Level); }
    const QuestList* MapQuestData(MapId map) { return RequireMap(map).Quest(MapProgress(map).Level); }
    const QuestList* MapQuestData() { return MapQuestData(CurrentMap()); }

    /// The progress as it was before the level, for the end screens to compare with.
    const MapProgressSave& LastPlayedMapProgress() const { return SaveData.LastPlayedMapProgress; }
    /// It does not save.
    void CopyMapProgress() { SaveData.LastPlayedMapProgress = MapProgress().Clone(); }
    /// Makes the map current and starts to load its scene. It takes no energy and does not save.
    void StartMap(MapId map);
    void SetLevelProgress(int wave, int progress);
    /// On to the next day.
    void SetThisLevelDone();

private:
    const game::Map& RequireMap(MapId map) const;
};

} // namespace game

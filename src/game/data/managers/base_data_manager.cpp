/*
 * Announces and saves changes to the player record, picks the hero whose equipment is in use, and
 * spends or adds upgrade parts. The part operations change the record first and end in
 * DataChanged, so listeners see the new values before the record is written.
 */
#include "game/data/managers/base_data_manager.h"

#include "game/foundation/extensions.h"

namespace game {

void BaseDataManager::DataChanged() {
    // A view that fails must not cost the player the change.
    Guarded("a listener of the player's progress", [this] { EventDataChanged.Raise(); });
    SaveData.Save();
}

HeroId BaseDataManager::ActiveHero() const {
    if (IsPlayable(SaveData.ActiveHero))
        return SaveData.ActiveHero;
    const std::vector<HeroId> owned = SaveData.Heroes.Keys();
    const auto first = std::ranges::find_if(owned, [this](HeroId hero) { return IsPlayable(hero); });
    return first != owned.end() ? *first : HeroId::Hero1;
}

bool BaseDataManager::IsPlayable(HeroId hero) const {
    return SaveData.Heroes.Contains(hero) && StaticData.HasSettings(hero);
}

void EquipmentDataManager::LevelUp(LevelUpAble& save) {
    // The cost belongs to the level being left, so it is taken before the level moves on.
    AddSaturated(save.Parts, -StaticData.PartsToLevelUp(save.Level));
    save.Level = EnumExtensions::Next(save.Level);
    DataChanged();
}

void EquipmentDataManager::AddParts(LevelUpAble& save, int parts) {
    AddSaturated(save.Parts, parts);
    DataChanged();
}

} // namespace game

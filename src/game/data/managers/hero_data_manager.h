#pragma once

#include "game/data/managers/base_data_manager.h"

namespace game {

/// Which hero the menu shows, and which ones play.
class HeroDataManager final : public BaseDataManager {
public:
    using BaseDataManager::BaseDataManager;

    HeroId ActiveHero() const { return SaveData.ActiveHero; }
    const std::vector<HeroId>& ActiveHeroes() const { return SaveData.ActiveHeros; }

    /// Throws for a hero that is not owned.
    std::shared_ptr<game::HeroSave> HeroSave(HeroId hero) const { return SaveData.Heroes.At(hero); }
    std::shared_ptr<game::HeroSave> HeroSave() const { return HeroSave(ActiveHero()); }
    const game::HeroSettings* HeroSettings(HeroId hero) const { return StaticData.HeroSettings(hero); }
    const game::HeroSettings* HeroSettings() const { return HeroSettings(ActiveHero()); }

    void ChangeActiveHero(HeroId hero);
    /// Leaves out of the heroes that play any second mention of one. It does not save.
    void RemoveRepeatedHeroes();
};

} // namespace game

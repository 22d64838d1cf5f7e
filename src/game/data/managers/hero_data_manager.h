#pragma once

#include "game/data/managers/base_data_manager.h"

namespace game {

/// Which hero the menu shows, and which ones play.
class HeroDataManager final : public BaseDataManager {
public:
    using BaseDataManager::BaseDataManager;

    /// Who takes part in a level, the first leading: the stored list without heroes that cannot play and without
    /// repeats, or else the active hero alone. The stored list stays as it is.
    std::vector<HeroId> ActiveHeroes() const;

    /// Throws for a hero that is not owned; the active one always is, once `KeepAHeroAndAGun` has run.
    std::shared_ptr<game::HeroSave> HeroSave(HeroId hero) const { return SaveData.Heroes.At(hero); }
    std::shared_ptr<game::HeroSave> HeroSave() const { return HeroSave(ActiveHero()); }
    const game::HeroSettings* HeroSettings(HeroId hero) const { return StaticData.HeroSettings(hero); }
    const game::HeroSettings* HeroSettings() const { return HeroSettings(ActiveHero()); }

    void ChangeActiveHero(HeroId hero);
    /// Leaves out of the heroes that play any second mention of one. It does not save.
    void RemoveRepeatedHeroes();
    /// Gives the first-run hero and pistol back to a record in which no owned hero, or no owned gun, has settings. It
    /// does not save.
    void KeepAHeroAndAGun();
};

} // namespace game

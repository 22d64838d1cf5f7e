#include "game/data/managers/hero_data_manager.h"

namespace game {

void HeroDataManager::ChangeActiveHero(HeroId hero) {
    SaveData.ActiveHero = hero;
    DataChanged();
}

void HeroDataManager::RemoveRepeatedHeroes() {
    OrderedSet<HeroId> distinct;
    for (const HeroId hero : SaveData.ActiveHeros)
        distinct.Add(hero);
    SaveData.ActiveHeros.assign(distinct.begin(), distinct.end());
}

} // namespace game

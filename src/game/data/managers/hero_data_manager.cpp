/*
 * Chooses the heroes that play a level and mends a record that has nobody to play or nothing to
 * shoot with. The repair and the removal of repeats leave saving to the caller, while changing the
 * active hero announces and saves at once.
 */
#include "game/data/managers/hero_data_manager.h"

namespace game {

std::vector<HeroId> HeroDataManager::ActiveHeroes() const {
    OrderedSet<HeroId> playing;
    for (const HeroId hero : SaveData.ActiveHeros)
        if (IsPlayable(hero))
            playing.Add(hero);
    if (playing.empty())
        return {ActiveHero()};
    return {playing.begin(), playing.end()};
}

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

void HeroDataManager::KeepAHeroAndAGun() {
    const std::vector<GunId> guns = SaveData.Guns.Keys();
    const auto usable = std::ranges::find_if(guns, [this](GunId gun) { return StaticData.HasSettings(gun); });
    // The gun is settled before the hero, because a restored hero needs an id to carry.
    const GunId gun = usable != guns.end() ? *usable : GunId::Pistol;
    if (usable == guns.end()) {
        Log::Warning("No owned gun can be used; {0} comes back", gun);
        SaveData.Guns[gun] = std::make_shared<GunSave>();
        SaveData.Guns[gun]->Id = gun;
    }
    // ActiveHero looks through all owned heroes before it falls back to Hero1, so an unplayable
    // answer means that none can play.
    if (!IsPlayable(ActiveHero())) {
        Log::Warning("No owned hero can play; {0} comes back", HeroId::Hero1);
        const auto hero = std::make_shared<game::HeroSave>();
        hero->GunId = gun;
        hero->GunIds = {gun};
        SaveData.Heroes[HeroId::Hero1] = hero;
    }
}

} // namespace game

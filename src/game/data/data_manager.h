#pragma once

#include "game/data/managers/chests_data_manager.h"
#include "game/data/managers/grades_data_manager.h"
#include "game/data/managers/gun_data_manager.h"
#include "game/data/managers/hero_data_manager.h"
#include "game/data/managers/items_data_manager.h"
#include "game/data/managers/levels_data_manager.h"
#include "game/data/managers/player_data_manager.h"
#include "game/data/managers/prize_manager.h"
#include "game/data/managers/resource_data_manager.h"
#include "game/data/managers/timers_data_manager.h"
#include "game/data/record/in_level_progress.h"
#include "game/data/run/in_level_manager.h"
#include "game/foundation/components/singleton_behaviour.h"

namespace game {

class AchievementsManager;
class AchievementsStaticData;
class SkillManager;
class SocialDataManager;

/// The owner of the settings, the player record, the progress managers and the state of the run. The first one to wake
/// lasts as long as the process, and its existence is the sign that data is ready.
class DataManager final : public SingletonBehaviour<DataManager> {
public:
    void Bind(Fields& fields) override;

    const game::StaticData& StaticData() const { return *_staticData; }
    game::SaveData& SaveData() const { return *_saveData; }

    game::LevelsDataManager& LevelsDataManager() const { return *_levelsDataManager; }
    game::GunDataManager& GunDataManager() const { return *_gunDataManager; }
    game::ItemsDataManager& ItemsDataManager() const { return *_itemsDataManager; }
    game::HeroDataManager& HeroDataManager() const { return *_heroDataManager; }
    game::GradesDataManager& GradesDataManager() const { return *_gradesDataManager; }
    game::ResourceDataManager& ResourceDataManager() const { return *_resourceDataManager; }
    game::PlayerDataManager& PlayerDataManager() const { return *_playerDataManager; }
    game::ChestsDataManager& ChestsDataManager() const { return *_chestsDataManager; }
    game::DailyChestDataManager& DailyChestDataManager() const { return *_dailyChestDataManager; }
    game::TimersDataManager& TimersDataManager() const { return *_timersDataManager; }
    game::SocialDataManager& SocialDataManager() const { return *_socialDataManager; }
    game::AchievementsManager& AchievementsManager() const { return *_achievementsManager; }
    const game::AchievementsStaticData& AchievementsStaticData() const { return *_achievementsStaticData; }

    game::InLevelProgress& InLevelProgress() { return _inLevelProgress; }
    game::InLevelManager& InLevelManager() { return _inLevelManager; }
    game::SkillManager& SkillManager() const { return *_skillManager; }
    game::PrizeManager& PrizeManager() { return _prizeManager; }
    /// Sets up a new run; a level does this before it creates its heroes.
    void InitInLevelManagers();

    bool IsCheckDone(CheckId check) const { return SaveData().Checks.Contains(check); }
    /// It reaches storage with the next save.
    void SetCheckDone(CheckId check) { SaveData().Checks.Add(check); }

    // What equipment is worth outside a run. Without a hero it is the active one, and without a gun the one in hand.
    // Whatever is not owned, or has no settings, adds nothing.

    /// The hero's own value and those of the worn items.
    int GetHeroValue(HeroId hero, PlayerParameterId parameter) const;
    int GetHeroValue(PlayerParameterId parameter) const {
        return GetHeroValue(HeroDataManager().ActiveHero(), parameter);
    }
    /// The gun's own value and those of its attachments.
    int GetGunValue(const GunSave& gun, GunParameterId parameter) const;
    int GetGunValue(GunId gun, GunParameterId parameter) const;
    int GetGunValue(HeroId hero, GunParameterId parameter) const;
    int GetGunValue(GunParameterId parameter) const { return GetGunValue(HeroDataManager().ActiveHero(), parameter); }

    /// The skills that equipment makes available, repeats included. A hero's count the gun in hand.
    std::vector<SkillId> GunSkills(const GunSave& gun) const;
    std::vector<SkillId> HeroSkills(HeroId hero) const;
    std::vector<SkillId> HeroSkills() const { return HeroSkills(HeroDataManager().ActiveHero()); }

    /// The skills that equipment starts a run with. A hero's do not count any gun.
    std::vector<SkillLevel> GunStartSkills(const GunSave& gun) const;
    std::vector<SkillLevel> GunStartSkills(GunId gun) const;
    std::vector<SkillLevel> HeroStartSkills(HeroId hero) const;
    std::vector<SkillLevel> AllGunsStartSkills() const;

private:
    void OnAwake() override;
    void RepairRecord();

    Asset<game::StaticData> _staticData;
    Asset<game::SaveData> _saveData;
    Asset<game::AchievementsStaticData> _achievementsStaticData;

    game::InLevelProgress _inLevelProgress;
    game::InLevelManager _inLevelManager;
    std::shared_ptr<game::SkillManager> _skillManager;
    game::PrizeManager _prizeManager;

    std::shared_ptr<game::LevelsDataManager> _levelsDataManager;
    std::shared_ptr<game::GunDataManager> _gunDataManager;
    std::shared_ptr<game::ItemsDataManager> _itemsDataManager;
    std::shared_ptr<game::HeroDataManager> _heroDataManager;
    std::shared_ptr<game::GradesDataManager> _gradesDataManager;
    std::shared_ptr<game::ResourceDataManager> _resourceDataManager;
    std::shared_ptr<game::PlayerDataManager> _playerDataManager;
    std::shared_ptr<game::ChestsDataManager> _chestsDataManager;
    std::shared_ptr<game::DailyChestDataManager> _dailyChestDataManager;
    std::shared_ptr<game::TimersDataManager> _timersDataManager;
    std::shared_ptr<game::SocialDataManager> _socialDataManager;
    std::shared_ptr<game::AchievementsManager> _achievementsManager;
};

/// The data manager. Throws while there is none; an `InitializationWaiter` or `co_await DataReady()` waits for it.
inline DataManager& Data() {
    return *DataManager::Instance();
}

/// The counters of the present run.
inline GameLevelData& RunData() {
    return Data().InLevelManager().GameLevelData();
}

} // namespace game

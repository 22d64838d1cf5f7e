#pragma once

#include "game/data/record/save_records.h"
#include "game/data/record/saveable.h"
#include "platform/system_language.h"

namespace game {

/// All of a player's progress. It is changed through the progress managers. There is no version: what older builds
/// wrote is repaired at start. Reading text over the record replaces its entries, so do not keep one for long.
class SaveData final : public SaveableScriptableObject {
public:
    /// The first-run values. The file's name is the key in the preference store, so it must not change.
    static constexpr std::string_view Path = "settings/SaveData";

    /// The record of this process, loaded. It is the one that `DataManager` holds, but needs none to exist.
    static SaveData& Current();

    void Bind(Fields& fields) override;
    /// Makes each entry's id agree with its key, and each hero's first carried gun with the one in hand.
    void OnLoaded() override;

    /// Deletes the stored entry and goes back to the first-run values.
    void SetToDefault();

    OrderedMap<HeroId, std::shared_ptr<HeroSave>> Heroes;
    OrderedMap<GunGradeId, std::shared_ptr<GunGradeSave>> GunGrades;
    OrderedMap<HeroItemId, std::shared_ptr<HeroItemSave>> HeroItems;
    OrderedMap<GunId, std::shared_ptr<GunSave>> Guns; ///< During a try-out, the tried gun too.
    OrderedMap<LevelId, LevelProgressSave> Levels;
    OrderedMap<MapId, std::shared_ptr<MapProgressSave>> Maps; ///< A map is open when it has an entry.
    OrderedMap<TimerId, std::string> Timers;                  ///< When each ends, in local time.
    MapProgressSave LastPlayedMapProgress;                    ///< As it was when the last level started.
    OrderedMap<RewardChestTypeId, int> ChestIndex;            ///< How many of each kind were opened.
    OrderedMap<AchievementId, int> AchievementsProgress;
    OrderedMap<LeaderboardId, int64_t> LeaderboardsScore;
    HeroId ActiveHero = HeroId::Hero1; ///< Whose equipment the menu shows.
    std::vector<HeroId> ActiveHeros;   ///< Who takes part in a level; the first leads.
    MapId CurrentMap = MapId::Map1;
    int AdsCoins = 0;     ///< Advertisement tickets.
    int KillCoins = 0;    ///< Enemies killed in all finished runs.
    int Progress = 0;     ///< All coins ever gained.
    int MainProgress = 0; ///< The best percentage killed of a day's last wave.
    int Gold = 0;
    int HC = 0;
    int Keys = 0;
    int Energy = 0;
    std::string LastUpdateEnergyTime; ///< UTC.
    bool IsReviewDone = false;
    bool Vibration = false;
    float MusicVolume = 0;
    float SoundVolume = 0;
    platform::SystemLanguage Language = platform::SystemLanguage::Unknown; ///< `Unknown` until the player chooses.
    game::QualityId QualityId = game::QualityId::Low;
    game::DailyChestSave DailyChestSave;
    game::DailyChestSave DailyRewardSave;
    OrderedSet<CheckId> Checks;
    GunId BeforeTestGunId = GunId::None; ///< What was in hand before a try-out; `None` while there is none.
    AchievementsSaveData DailyAchievementsChestSave;
    OrderedMap<DailyAchievementId, std::shared_ptr<AchievementSaveData>> DailyAchievementsProgress;
};

} // namespace game

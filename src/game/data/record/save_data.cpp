/*
 * Loads the player record, lists its fields for storage and brings ids and guns into agreement
 * after a load.
 */
#include "game/data/record/save_data.h"

#include "game/foundation/ids/daily_achievement_id.h"

namespace game {
namespace {

template <class Id, class Record>
void SetIdsToKeys(OrderedMap<Id, std::shared_ptr<Record>>& records) {
    // The key wins over the id stored in the record. Each entry must have a record.
    for (auto& [id, record] : records)
        record->Id = id;
}

} // namespace

REGISTER_CLASS(SaveData);

SaveData& SaveData::Current() {
    SaveData& record = *Asset<SaveData>(Path);
    record.Load();
    return record;
}

void SaveData::Bind(Fields& fields) {
    FIELDS(fields, Heroes, GunGrades, HeroItems, Guns, Levels, Maps, Timers, LastPlayedMapProgress, ChestIndex,
           AchievementsProgress, LeaderboardsScore, ActiveHero, ActiveHeros, CurrentMap, AdsCoins, KillCoins, Progress,
           MainProgress, Gold, HC, Keys, Energy, LastUpdateEnergyTime, IsReviewDone, Vibration, MusicVolume,
           SoundVolume, Language, QualityId, DailyChestSave, DailyRewardSave, Checks, BeforeTestGunId,
           DailyAchievementsChestSave, DailyAchievementsProgress);
}

void SaveData::OnLoaded() {
    SetIdsToKeys(Heroes);
    SetIdsToKeys(GunGrades);
    SetIdsToKeys(HeroItems);
    SetIdsToKeys(Guns);
    for (auto& [id, hero] : Heroes)
        if (!hero->GunIds.empty())
            hero->GunIds.front() = hero->GunId;
}

void SaveData::SetToDefault() {
    Delete();
    // The defaults are read over this same object as text, so references to the record itself stay
    // valid.
    Load(ReadAs<SaveData>(ContentFiles::Yaml(Path)).SaveString());
}

} // namespace game

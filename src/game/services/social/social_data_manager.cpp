/*
 * Stores achievement progress and scores in the player record, forwards improvements to
 * SocialManager and reconciles the record with the cloud. Construction starts the sign-in; the
 * first success triggers a one-time posting of achievements earned earlier. A cloud check loads
 * the remote record, ranks both and either uploads the local one or replaces it and reloads the
 * menu.
 */
#include "game/services/social/social_data_manager.h"

#include "engine/scene/scenes.h"
#include "game/foundation/time_manager.h"
#include "game/level/level_cleaner.h"
#include "game/services/social/social_manager.h"

namespace game {
namespace {

// Whoever has reached these days of the first map has beaten its two bosses.
constexpr int DayAfterRugby = 3;
// On map 1, level 4 therefore earns the Rugby achievement alone, and level 5 earns both.
constexpr int DayAfterJumper = 5;

constexpr float ReloadPause = 0.2f; ///< Seconds of real time.

/// What decides between two records, the weightiest first.
struct Standing {
    // Levels and Parts already hold their zeros when the body runs, so the three Add calls sum
    // guns, hero items and gun grades into one total.
    explicit Standing(const SaveData& record) : Maps(record.Maps.size()), Gems(record.HC), Coins(record.Gold) {
        Add(record.Guns);
        Add(record.HeroItems);
        Add(record.GunGrades);
    }

    void Add(const auto& owned) {
        for (const auto& [id, save] : owned) {
            Levels += static_cast<int>(save->Level);
            Parts += save->Parts;
        }
    }

    // The defaulted comparison goes through the fields in the order of their declaration, so
    // moving a field changes which record wins. Two maps with no levels beat one map with 50
    // levels; coins matter only when all else is equal.
    auto operator<=>(const Standing&) const = default;

    size_t Maps;
    int64_t Levels = 0;
    int64_t Parts = 0;
    int Gems;
    int Coins;
};

template <class Id, class Value>
std::vector<Id> IdsReaching(const OrderedMap<Id, Value>& values, int least) {
    std::vector<Id> ids;
    for (const auto& [id, value] : values)
        if (value >= least)
            ids.push_back(id);
    return ids;
}

// The pauses are in real time, so they end even if game time is slowed or stopped. The level is
// cleaned between them, and only if its cleaner exists and is active; the menu loads after at
// least 0.4 seconds.
Routine ReloadMenu() {
    TimeManager::Reset();
    co_await RealSeconds(ReloadPause);
    if (const Ref<LevelCleaner> cleaner = LevelCleaner::Instance(); cleaner && cleaner->Object().IsActive())
        cleaner->Clean();
    co_await RealSeconds(ReloadPause);
    TimeManager::Reset();
    Scenes::Load(StaticData::MenuScene);
}

} // namespace

SocialDataManager::SocialDataManager(game::SaveData& saveData, const game::StaticData& staticData)
    : BaseDataManager(saveData, staticData) {
    // Subscribed before Init, so that an answer that comes at once is heard.
    SocialManager::SocialApiInitialized().Add(this, &SocialDataManager::OnSignedIn);
    SocialManager::Init();
}

void SocialDataManager::SetAchievementProgress(AchievementId id, int progress) {
    // With 40 stored, 40 or 25 changes nothing, while 60 is stored, posted, announced and marked
    // for saving. The record is updated first, so listeners already read the new value from it.
    if (progress <= AchievementProgress(id))
        return;
    SaveData.AchievementsProgress[id] = progress;
    SocialManager::SetAchievementProgress(SocialData().GetAchievementId(id), progress);
    OnAchievementProgressChanged.Raise(id, progress);
    DataChanged();
}

void SocialDataManager::UnlockAchievementsByScore(int score) {
    // Achievements already at 100 are dropped by the setter, so the same score can be passed
    // repeatedly without posting again.
    for (const AchievementId id : SocialData().AchievementsByScore(score))
        SetAchievementProgress(id, Unlocked);
}

std::vector<AchievementId> SocialDataManager::AchievementsUnlocked() const {
    return IdsReaching(SaveData.AchievementsProgress, Unlocked);
}

void SocialDataManager::SetLeaderboardScore(int64_t score, LeaderboardId id) {
    if (score <= LeaderboardScore(id))
        return;
    SaveData.LeaderboardsScore[id] = score;
    SocialManager::ReportScore(score, SocialData().GetLeaderboardId(id));
    OnLeaderboardProgressChanged.Raise(id, score);
    DataChanged();
}

void SocialDataManager::SetLeaderboardScore(int score, MapId mapId) {
    if (const LeaderboardId id = SocialData().LeaderboardId(mapId); id != LeaderboardId::NotSet)
        SetLeaderboardScore(score, id);
}

std::vector<LeaderboardId> SocialDataManager::LeaderboardsUnlocked() const {
    return IdsReaching(SaveData.LeaderboardsScore, 1);
}

void SocialDataManager::OnSignedIn(bool isSignedIn) {
    // After a failed sign-in the subscription stays, so a later success still gets here. The first
    // success ends it.
    if (!isSignedIn)
        return;
    SocialManager::SocialApiInitialized().Remove(this, &SocialDataManager::OnSignedIn);
    CheckFinishedAchievements();
}

void SocialDataManager::CheckFinishedAchievements() {
    // Adding the check both tests and sets it: once it is in the record, later calls stop here.
    if (!SaveData.Checks.Add(CheckId::AchForOldPlayers))
        return;
    const auto post = [this](AchievementId id) {
        SocialManager::SetAchievementProgress(SocialData().GetAchievementId(id), Unlocked);
    };
    // Having an entry for a map is enough for its achievement. The first map is left out because
    // its bosses are judged by the level reached, below.
    for (const auto& [map, progress] : SaveData.Maps)
        if (const AchievementId id = SocialData().MapAchievementId(map);
            map != MapId::Map1 && id != AchievementId::Default)
            post(id);

    const std::shared_ptr<MapProgressSave> firstMap = SaveData.Maps.ValueOr(MapId::Map1);
    if (firstMap && firstMap->Level >= DayAfterRugby)
        post(AchievementId::BossRugby);
    if (firstMap && firstMap->Level >= DayAfterJumper)
        post(AchievementId::BossJumper);
}

// If the player isn't signed in, nothing is loaded and the upload is refused too, so the callback
// hears false.
void SocialDataManager::CheckSaves(Action<bool> callback) {
    SocialManager::LoadFromCloud({this, [this, callback](const CloudSave& cloud) { KeepBetterSave(cloud, callback); }});
}

void SocialDataManager::KeepBetterSave(const CloudSave& cloud, const Action<bool>& callback) {
    // A record made here has no file, and so no name of its own.
    game::SaveData cloudSave;
    // What cannot be read may yet be the better record, so it is not written over.
    if (cloud.IsError ||
        (cloud.Text && !cloudSave.Load(*cloud.Text, fmt::format("{} from the cloud", SaveData.Name()))))
        return callback(false);

    // An empty slot leaves cloudSave without maps, so the local record wins and is uploaded.
    if (IsCloudBetterSave(SaveData, cloudSave)) {
        Log::Info("Cloud save is better");
        // The record is replaced before the event, so that listeners fetch entries of the new one,
        // and the menu reloads last.
        SaveData.Load(*cloud.Text);
        OnRecordRestored.Raise();
        StartTask(this, ReloadMenu());
    } else {
        Log::Write(LogLevel::Info, cloud.Text ? "Local save is better" : "No cloud save found");
        SocialManager::SaveToCloud(SaveData.SaveString(), callback);
    }
}

// The comparison is strict, so a tie keeps the local record. The test for maps keeps a cloud
// record without any from ever winning.
bool SocialDataManager::IsCloudBetterSave(const game::SaveData& localSave, const game::SaveData& cloudSave) {
    return !cloudSave.Maps.empty() && Standing(cloudSave) > Standing(localSave);
}

} // namespace game

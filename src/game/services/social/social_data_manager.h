#pragma once

#include "game/data/managers/base_data_manager.h"
#include "game/data/settings/game_social_data.h"

namespace game {

struct CloudSave;

/// Keeps the best achievement progress and scores in the player record, passes improvements on to the games service,
/// and squares the record with its copy in the cloud.
class SocialDataManager final : public BaseDataManager {
public:
    static constexpr int Unlocked = 100; ///< The progress of an achievement that has been earned.

    /// Starts the sign-in.
    SocialDataManager(game::SaveData& saveData, const game::StaticData& staticData);

    const GameSocialData& SocialData() const { return StaticData.GameSocialData(); }

    /// What is no better than the stored value is ignored.
    void SetAchievementProgress(AchievementId id, int progress);
    void UnlockAchievementsByScore(int score);
    int AchievementProgress(AchievementId id) const { return SaveData.AchievementsProgress.ValueOr(id); }
    std::vector<AchievementId> AchievementsUnlocked() const;

    void SetLeaderboardScore(int64_t score, LeaderboardId id);
    /// Nothing happens for a map without a leaderboard.
    void SetLeaderboardScore(int score, MapId mapId);
    int64_t LeaderboardScore(LeaderboardId id) const { return SaveData.LeaderboardsScore.ValueOr(id); }
    std::vector<LeaderboardId> LeaderboardsUnlocked() const;

    /// Keeps the better of the player record and the cloud's. If that is the cloud's, it takes the record's place,
    /// the menu is loaded afresh and `callback` is not called; otherwise it hears whether the record was uploaded.
    void CheckSaves(Action<bool> callback);
    static bool IsCloudBetterSave(const game::SaveData& localSave, const game::SaveData& cloudSave);
    /// Unlocks, once a record, what was earned before there were achievements. It posts to the service only, and
    /// leaves the record to be stored with its next change.
    void CheckFinishedAchievements();

    Event<AchievementId, int> OnAchievementProgressChanged;
    Event<LeaderboardId, int64_t> OnLeaderboardProgressChanged;
    /// The cloud's record has replaced the player's. Whoever holds entries of the old one must take them afresh.
    Event<> OnRecordRestored;

private:
    void OnSignedIn(bool isSignedIn);
    void KeepBetterSave(const CloudSave& cloud, const Action<bool>& callback);
};

} // namespace game

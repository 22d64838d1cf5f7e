#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// What the cloud had to say about the saved game.
struct CloudSave {
    std::optional<std::string> Text;
    bool IsError = false; ///< There may well be a copy, but it could not be read.
};

/// The game's only contact with the games service. Ids are the service's own. Progress and scores given while signed
/// out wait in memory, the highest for each id, and a post that fails is not tried again.
class SocialManager {
public:
    static constexpr std::string_view SAVE_NAME = "game_save";

    /// After every attempt to sign in, never inside `Init`: whether it worked.
    static Event<bool>& SocialApiInitialized();
    static Event<bool>& PostLeaderboardScoreResult();
    static Event<bool>& PostAchievementResult();

    /// Starts to sign in, unless that is done or under way.
    static void Init();
    static bool IsInitialized();

    /// These do nothing while signed out.
    static void ShowAchievements();
    static void ShowLeaderboard();

    /// Progress is a percentage, and 100 unlocks.
    static void SetAchievementProgress(const std::string& achievementId, int progress);
    static void SetAchievementProgress(const OrderedMap<std::string, int>& scores);
    static void ReportScore(int64_t score, const std::string& leaderboardId);
    static void ReportScore(const OrderedMap<std::string, int64_t>& scores);

    /// While signed out these answer at once, with false or with no text.
    static void SaveToCloud(const std::string& jsonData, Action<bool> onSaveComplete);
    static void LoadFromCloud(Action<const CloudSave&> onLoadComplete);
    static void DeleteCloudSave(Action<bool> onDeleteComplete);
};

} // namespace game

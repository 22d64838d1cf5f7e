/*
 * Binds the achievement and leaderboard tables and turns game ids into those of the running
 * platform's games service. Both id getters look up a pair of platform ids and pass the result,
 * found or not, to one helper that picks the right half.
 */
#include "game/data/settings/game_social_data.h"

#include "platform/device.h"
#include "platform/services.h"

namespace game {
namespace {

// Accepts the null of a failed lookup, so callers can pass `Find` straight in. The result points
// into the table entry. Every platform except iOS and `Other` takes the Android id.
const std::string* OnThisPlatform(const StringPlatformId* ids) {
    const platform::PlatformKind kind = platform::Current().Device->Info().Platform;
    if (!ids || kind == platform::PlatformKind::Other)
        return nullptr;
    return kind == platform::PlatformKind::IOS ? &ids->IOSId : &ids->AndroidId;
}

} // namespace

REGISTER_CLASS(GameSocialData);

void StringPlatformId::Bind(Fields& fields) {
    FIELDS(fields, IOSId, AndroidId);
}

void GameSocialData::Bind(Fields& fields) {
    FIELDS(fields, _leaderboardIds, _mapAchievementsIds, _enemyAchievementsIds, _bonusScoreAchievementsIds,
           _leaderboardPlatformIds, _achievementPlatformIds);
}

std::vector<AchievementId> GameSocialData::AchievementsByScore(int score) const {
    std::vector<AchievementId> reached;
    // A threshold equal to the score counts: with thresholds 50, 100 and 200, a score of 100 gives
    // the first two. The result follows the table's order, not the thresholds'.
    for (const auto& [achievement, threshold] : _bonusScoreAchievementsIds)
        if (threshold <= score)
            reached.push_back(achievement);
    return reached;
}

std::string GameSocialData::GetLeaderboardId(game::LeaderboardId leaderboard) const {
    const std::string* id = OnThisPlatform(_leaderboardPlatformIds.Find(leaderboard));
    return id ? *id : "";
}

// On platform `Other` even a listed achievement ends in the error and the empty text, whereas
// `GetLeaderboardId` returns its empty text silently.
std::string GameSocialData::GetAchievementId(AchievementId achievement) const {
    if (const std::string* id = OnThisPlatform(_achievementPlatformIds.Find(achievement)))
        return *id;
    Log::Error("AchievementId {0} not found is SocialData", achievement);
    return "";
}

} // namespace game

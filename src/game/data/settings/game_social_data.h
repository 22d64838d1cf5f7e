#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// What the games service calls one achievement or leaderboard on each platform.
struct StringPlatformId {
    void Bind(Fields& fields);

    std::string IOSId;
    std::string AndroidId;
};

/// Which achievement or leaderboard belongs to a map, a boss or a score, and the games service's ids for them.
class GameSocialData final : public Settings {
public:
    void Bind(Fields& fields) override;

    /// The achievements for opening maps.
    const OrderedMap<MapId, AchievementId>& MapAchievementsIds() const { return _mapAchievementsIds; }
    /// `Default` or `NotSet` when there is none.
    AchievementId MapAchievementId(MapId map) const { return _mapAchievementsIds.ValueOr(map); }
    AchievementId EnemyAchievementId(EnemyTypeId boss) const { return _enemyAchievementsIds.ValueOr(boss); }
    game::LeaderboardId LeaderboardId(MapId map) const { return _leaderboardIds.ValueOr(map); }
    /// Every achievement whose threshold the score reaches.
    std::vector<AchievementId> AchievementsByScore(int score) const;

    /// The service's id on this platform, or the empty text. A missing achievement is logged as an error.
    std::string GetLeaderboardId(game::LeaderboardId leaderboard) const;
    std::string GetAchievementId(AchievementId achievement) const;

private:
    OrderedMap<MapId, game::LeaderboardId> _leaderboardIds;
    OrderedMap<MapId, AchievementId> _mapAchievementsIds;
    OrderedMap<EnemyTypeId, AchievementId> _enemyAchievementsIds;
    OrderedMap<AchievementId, int> _bonusScoreAchievementsIds;
    OrderedMap<game::LeaderboardId, StringPlatformId> _leaderboardPlatformIds;
    OrderedMap<AchievementId, StringPlatformId> _achievementPlatformIds;
};

} // namespace game

#pragma once

#include "engine/core/action.h"

#include <cstdint>
#include <string>

namespace platform {

enum class CloudStatus {
    Success,
    Empty,      ///< The slot can be reached, and nothing is stored in it.
    OpenFailed, ///< Nothing is known about the slot.
    Failed,     ///< It was opened, but could not be read, written or deleted.
};

/// Sign-in, achievements, leaderboards and saved games in the cloud. Every answer comes in a later frame.
/// Ids are the service's own.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual void SignIn(engine::Action<bool> answer) = 0;

    /// 100 percent unlocks.
    virtual void ReportProgress(const std::string& achievementId, int percent, engine::Action<bool> answer) = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, engine::Action<bool> answer) = 0;

    /// The service's own screens.
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;

    /// The answer's text is the slot's bytes on success.
    virtual void ReadSlot(const std::string& name, engine::Action<CloudStatus, const std::string&> answer) = 0;
    virtual void WriteSlot(const std::string& name, const std::string& bytes, const std::string& description,
                           engine::Action<CloudStatus> answer) = 0;
    virtual void DeleteSlot(const std::string& name, engine::Action<CloudStatus> answer) = 0;
};

} // namespace platform

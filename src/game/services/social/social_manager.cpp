#include "game/services/social/social_manager.h"

#include "engine/core/calendar.h"
#include "platform/games_service.h"
#include "platform/services.h"

#include <fmt/chrono.h>

namespace game {
namespace {

using platform::CloudStatus;

struct State {
    bool IsInitialized = false;
    bool IsInitializeInProgress = false;
    OrderedMap<std::string, int> AchievementsProgressCash;
    OrderedMap<std::string, int64_t> LeaderboardsProgressCash;
    Event<bool> SocialApiInitialized;
    Event<bool> PostLeaderboardScoreResult;
    Event<bool> PostAchievementResult;
};

Global<State> state;

const std::string SlotName(SocialManager::SAVE_NAME);

platform::GamesService& Service() {
    return *platform::Current().Games;
}

void PostScore(const std::string& id, int64_t score) {
    if (id.empty())
        return Log::Warning("LeaderboardId is null or empty");
    Log::Info("PostScore {0} {1}", id, score);
    const auto onAnswer = [](bool isPosted) {
        Log::Write(LogLevel::Info, isPosted ? "Reported score successfully" : "Failed to report score");
        state->PostLeaderboardScoreResult.Raise(isPosted);
    };
    Service().ReportScore(id, score, {Forever(), onAnswer});
}

void PostAchievement(const std::string& id, int progress) {
    if (id.empty())
        return Log::Warning("AchievementId is null or empty");
    Log::Info("PostAchievement {0} {1}", id, progress);
    const auto onAnswer = [id](bool isPosted) {
        Log::Info("{0}{1}", isPosted ? "Unlocked achievement successfully " : "Failed to unlock achievement ", id);
        state->PostAchievementResult.Raise(isPosted);
    };
    Service().ReportProgress(id, progress, {Forever(), onAnswer});
}

void SendCaches() {
    if (!state->IsInitialized)
        return;
    for (const auto& [id, score] : std::exchange(state->LeaderboardsProgressCash, {}))
        PostScore(id, score);
    for (const auto& [id, progress] : std::exchange(state->AchievementsProgressCash, {}))
        PostAchievement(id, progress);
}

template <class Value>
void KeepHighest(OrderedMap<std::string, Value>& cache, const OrderedMap<std::string, Value>& values) {
    for (const auto& [id, value] : values) {
        const Value highest = std::max(cache.ValueOr(id, value), value);
        cache[id] = highest;
    }
}

void OnAuthenticated(bool isSignedIn) {
    Log::Write(LogLevel::Info, isSignedIn ? "Authentication successful" : "Authentication failed");
    state->IsInitialized = isSignedIn;
    SendCaches();
    state->IsInitializeInProgress = false;
    state->SocialApiInitialized.Raise(isSignedIn);
}

bool CanReachCloud(LogLevel ifNot) {
    if (!state->IsInitialized)
        Log::Write(ifNot, "The player is not signed in to the games service");
    return state->IsInitialized;
}

void LogCloudError(std::string_view what, CloudStatus status) {
    Log::Error("{0}: {1}", status == CloudStatus::OpenFailed ? "Error opening saved game" : what, status);
}

} // namespace

Event<bool>& SocialManager::SocialApiInitialized() {
    return state->SocialApiInitialized;
}

Event<bool>& SocialManager::PostLeaderboardScoreResult() {
    return state->PostLeaderboardScoreResult;
}

Event<bool>& SocialManager::PostAchievementResult() {
    return state->PostAchievementResult;
}

void SocialManager::Init() {
    if (!state->IsInitialized && !std::exchange(state->IsInitializeInProgress, true))
        Service().SignIn({Forever(), &OnAuthenticated});
}

bool SocialManager::IsInitialized() {
    return state->IsInitialized;
}

void SocialManager::ShowAchievements() {
    if (IsInitialized())
        Service().ShowAchievements();
}

void SocialManager::ShowLeaderboard() {
    if (IsInitialized())
        Service().ShowLeaderboards();
}

void SocialManager::SetAchievementProgress(const std::string& achievementId, int progress) {
    SetAchievementProgress({{achievementId, progress}});
}

void SocialManager::SetAchievementProgress(const OrderedMap<std::string, int>& scores) {
    KeepHighest(state->AchievementsProgressCash, scores);
    SendCaches();
}

void SocialManager::ReportScore(int64_t score, const std::string& leaderboardId) {
    ReportScore({{leaderboardId, score}});
}

void SocialManager::ReportScore(const OrderedMap<std::string, int64_t>& scores) {
    KeepHighest(state->LeaderboardsProgressCash, scores);
    SendCaches();
}

void SocialManager::SaveToCloud(const std::string& jsonData, Action<bool> onSaveComplete) {
    if (!CanReachCloud(LogLevel::Warning))
        return onSaveComplete(false);
    const auto onAnswer = [onSaveComplete](CloudStatus status) {
        if (status == CloudStatus::Success)
            Log::Info("Successfully saved to cloud");
        else
            LogCloudError("Error saving to cloud", status);
        onSaveComplete(status == CloudStatus::Success);
    };
    // The clock is local already, so it must not be shifted again.
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(Calendar::LocalNow()));
    Service().WriteSlot(SlotName, jsonData, fmt::format("Last saved: {0:%x %X}", now), {Forever(), onAnswer});
}

void SocialManager::LoadFromCloud(Action<const CloudSave&> onLoadComplete) {
    if (!CanReachCloud(LogLevel::Warning))
        return onLoadComplete({});
    const auto onAnswer = [onLoadComplete](CloudStatus status, const std::string& text) {
        if (status == CloudStatus::Success) {
            Log::Info("Successfully loaded from cloud");
            onLoadComplete({.Text = text});
        } else if (status == CloudStatus::Empty) {
            onLoadComplete({});
        } else {
            LogCloudError("Error loading from cloud", status);
            onLoadComplete({.IsError = true});
        }
    };
    Service().ReadSlot(SlotName, {Forever(), onAnswer});
}

void SocialManager::DeleteCloudSave(Action<bool> onDeleteComplete) {
    if (!CanReachCloud(LogLevel::Error))
        return onDeleteComplete(false);
    const auto onAnswer = [onDeleteComplete](CloudStatus status) {
        const bool isGone = status == CloudStatus::Success || status == CloudStatus::Empty;
        if (isGone)
            Log::Info("Cloud save deleted");
        else
            Log::Error("Error deleting cloud save: {0}", status);
        onDeleteComplete(isGone);
    };
    Service().DeleteSlot(SlotName, {Forever(), onAnswer});
}

} // namespace game

/*
 * Wraps the platform's games service in static calls that share one global state. Scores and
 * achievement progress always go through caches that keep the highest value per id; they are sent
 * at once when signed in, or else after the next successful sign-in. Init starts at most one
 * sign-in at a time, and its result reaches everyone through SocialApiInitialized. Cloud calls
 * aren't cached: without a sign-in they answer their callback immediately.
 */
#include "game/services/social/social_manager.h"

#include "engine/core/calendar.h"
#include "platform/games_service.h"
#include "platform/services.h"

#include <fmt/chrono.h>

namespace game {
namespace {

using platform::CloudStatus;

struct State {
    bool _isInitialized = false;
    bool _isInitializeInProgress = false;
    platform::GamesService* _savedGameClient = nullptr; ///< Taken at the sign-in.
    // Holds values only until they are handed to the service; while the player is signed in, a
    // report fills and empties it in the same call.
    OrderedMap<std::string, int> _achievementsProgressCash;
    OrderedMap<std::string, int64_t> _leaderboardsProgressCash;
    Event<bool> SocialApiInitialized;
    Event<bool> PostLeaderboardScoreResult;
    Event<bool> PostAchievementResult;
};

Global<State> state;

const std::string SlotName(SocialManager::SAVE_NAME);

platform::GamesService& Service() {
    return *platform::Current().Games;
}

// An empty id, as for a leaderboard with no id set, is dropped with a warning and raises no result
// event.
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
    // The id is captured by value because the answer may come after the caller's string is gone.
    const auto onAnswer = [id](bool isPosted) {
        Log::Info("{0}{1}", isPosted ? "Unlocked achievement successfully " : "Failed to unlock achievement ", id);
        state->PostAchievementResult.Raise(isPosted);
    };
    Service().ReportProgress(id, progress, {Forever(), onAnswer});
}

void SendCaches() {
    if (!state->_isInitialized)
        return;
    // The cache is emptied before the first post, so a report made while posting lands in a fresh
    // map and doesn't disturb this loop.
    for (const auto& [id, score] : std::exchange(state->_leaderboardsProgressCash, {}))
        PostScore(id, score);
    for (const auto& [id, progress] : std::exchange(state->_achievementsProgressCash, {}))
        PostAchievement(id, progress);
}

template <class Value>
void KeepHighest(OrderedMap<std::string, Value>& cache, const OrderedMap<std::string, Value>& values) {
    for (const auto& [id, value] : values) {
        // An id not yet cached is compared with its own value and so stored as it is. With 40
        // cached, 25 leaves 40 and 70 replaces it, so one post of 70 is made after the sign-in.
        const Value highest = std::max(cache.ValueOr(id, value), value);
        cache[id] = highest;
    }
}

void OnAuthenticated(bool isSignedIn) {
    Log::Write(LogLevel::Info, isSignedIn ? "Authentication successful" : "Authentication failed");
    // The order matters: SendCaches needs this flag, so it is set first. The progress flag is
    // cleared before the event is raised, which lets a listener call Init again after a failure.
    // When the sign-in fails, the caches stay as they are for the next attempt.
    state->_isInitialized = isSignedIn;
    if (isSignedIn)
        state->_savedGameClient = &Service();
    SendCaches();
    state->_isInitializeInProgress = false;
    state->SocialApiInitialized.Raise(isSignedIn);
}

/// The saved-game client, or none after a warning (or, for `ifNot` Error, an error).
platform::GamesService* SavedGameClient(LogLevel ifNot) {
    if (!state->_isInitialized)
        Log::Write(ifNot, "The player is not signed in to the games service");
    else if (!state->_savedGameClient)
        Log::Write(ifNot, "Saved game client is null");
    // Callers must test for null, and are still responsible for answering their own callback.
    return state->_isInitialized ? state->_savedGameClient : nullptr;
}

/// An answer that is no success, where `failed` says what went wrong after the saved game was opened.
void LogCloudError(fmt::format_string<const CloudStatus&> failed, CloudStatus status) {
    if (status == CloudStatus::OpenFailed)
        Log::Error("Error opening saved game: {0}", status);
    else
        Log::Error(failed, status);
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
    // A call during a running sign-in starts no other; its caller hears the shared event. Once
    // signed in, Init does nothing and raises no event, so a caller that needs an answer has to
    // ask IsInitialized first.
    if (!state->_isInitialized && !std::exchange(state->_isInitializeInProgress, true))
        Service().SignIn({Forever(), &OnAuthenticated});
}

bool SocialManager::IsInitialized() {
    return state->_isInitialized;
}

void SocialManager::ShowAchievements() {
    // Without a sign-in the call is silently ignored; it doesn't start one.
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
    // Goes through the cache even when signed in, so there is a single path to the service and
    // SendCaches alone decides whether to post now.
    KeepHighest(state->_achievementsProgressCash, scores);
    SendCaches();
}

void SocialManager::ReportScore(int64_t score, const std::string& leaderboardId) {
    ReportScore({{leaderboardId, score}});
}

void SocialManager::ReportScore(const OrderedMap<std::string, int64_t>& scores) {
    KeepHighest(state->_leaderboardsProgressCash, scores);
    SendCaches();
}

void SocialManager::SaveToCloud(const std::string& jsonData, Action<bool> onSaveComplete) {
    platform::GamesService* const client = SavedGameClient(LogLevel::Warning);
    // The callback runs before SaveToCloud returns in this case, so callers can't rely on a later
    // answer.
    if (!client)
        return onSaveComplete(false);
    const auto onAnswer = [onSaveComplete](CloudStatus status) {
        if (status == CloudStatus::Success)
            Log::Info("Successfully saved to cloud");
        else
            LogCloudError("Error saving to cloud: {0}", status);
        onSaveComplete(status == CloudStatus::Success);
    };
    // The clock is local already, so it must not be shifted again.
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(Calendar::LocalNow()));
    client->WriteSlot(SlotName, jsonData, fmt::format("Last saved: {0:%x %X}", now), {Forever(), onAnswer});
}

void SocialManager::LoadFromCloud(Action<const CloudSave&> onLoadComplete) {
    platform::GamesService* const client = SavedGameClient(LogLevel::Warning);
    if (!client)
        return onLoadComplete({});
    // The callback tells three cases apart: text for a saved game, neither text nor error for an
    // empty slot, and IsError for a failed read. A caller must not take an error for an empty
    // slot, or it could overwrite a save that exists.
    const auto onAnswer = [onLoadComplete](CloudStatus status, const std::string& text) {
        if (status == CloudStatus::Success) {
            Log::Info("Successfully loaded from cloud");
            onLoadComplete({.Text = text});
        } else if (status == CloudStatus::Empty) {
            onLoadComplete({});
        } else {
            LogCloudError("Error loading from cloud: {0}", status);
            onLoadComplete({.IsError = true});
        }
    };
    client->ReadSlot(SlotName, {Forever(), onAnswer});
}

void SocialManager::DeleteCloudSave(Action<bool> onDeleteComplete) {
    platform::GamesService* const client = SavedGameClient(LogLevel::Error);
    if (!client)
        return onDeleteComplete(false);
    const auto onAnswer = [onDeleteComplete](CloudStatus status) {
        // An empty slot counts as success, since the aim is that no save remains; deleting twice
        // therefore answers true both times if the service reports Empty.
        const bool isGone = status == CloudStatus::Success || status == CloudStatus::Empty;
        if (isGone)
            Log::Info("Cloud save deleted");
        else
            Log::Error("Error deleting cloud save: {0}", status);
        onDeleteComplete(isGone);
    };
    client->DeleteSlot(SlotName, {Forever(), onAnswer});
}

} // namespace game

/*
 * Keeps one player's standings and saved games in files, and answers through callbacks that run
 * after the call has returned. SignIn loads the standings and creates the folder, so it must come
 * first: a report compares with the values in memory and rewrites the whole file from them. Saved
 * games are not held in memory; each call goes straight to the slot's files.
 */
#include "platform/desktop/outside/local_games_service.h"

#include "engine/core/application.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/outside/service_screen.h"
#include "platform/desktop/outside/standing_rows.h"
#include "platform/links.h"

namespace platform {

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr std::string_view DescriptionExtension = ".txt";

// Takes the values by copy, since the answer runs when the caller's locals, such as the bytes in
// ReadSlot, are gone.
template <class Callback, class... Values>
void AnswerLater(const Callback& answer, Values... values) {
    Application::Post({Forever(), [answer, values...] { answer(values...); }});
}

/// False, with a warning, if the files let it down.
bool Attempt(const std::function<void()>& work) {
    // `std::runtime_error` includes `std::system_error` and so the errors of std::filesystem;
    // exceptions of other kinds pass through.
    try {
        work();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("The games service: {0}", error.what());
        return false;
    }
}

} // namespace

void LocalGamesService::Bind(Fields& fields) {
    fields.Add("Achievements, Scores", _achievements, _scores);
}

void LocalGamesService::SignIn(Action<bool> answer) {
    // Standings that cannot be read start afresh rather than lock the player out.
    Attempt([this] {
        if (fs::exists(StandingsFile()))
            Bound(*this).ReadJson(ReadFile(StandingsFile()), StandingsFile().string());
    });
    // Only the folder decides the answer: without it nothing could be saved.
    AnswerLater(answer, Attempt([this] { fs::create_directories(_folder); }));
}

void LocalGamesService::ReportProgress(const std::string& achievementId, int percent, Action<bool> answer) {
    Report(_achievements, achievementId, percent, answer);
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, int64_t score, Action<bool> answer) {
    Report(_scores, leaderboardId, score, answer);
}

void LocalGamesService::Report(Bests& bests, const std::string& id, int64_t value, const Action<bool>& answer) {
    // Only a new best is written. With 40 stored, a report of 30 or 40 answers true and leaves the
    // file alone, while 55 replaces it.
    if (value <= bests.ValueOr(id))
        return AnswerLater(answer, true);
    bests[id] = value;
    AnswerLater(answer, Attempt([this] { ReplaceFile(StandingsFile(), Bound(*this).ToJson()); }));
}

void LocalGamesService::ShowAchievements() {
    ShowScreen("achievements", _achievements);
}

void LocalGamesService::ShowLeaderboards() {
    ShowScreen("leaderboards", _scores);
}

void LocalGamesService::ShowScreen(std::string_view name, const Bests& bests) {
    // Each row on the screen names its own standing by Id. The numbers are those of the moment of
    // opening and do not follow later reports.
    for (const Ref<StandingRow>& row : ServiceScreen::Open(name).Object().GetComponentsInChildren<StandingRow>())
        row->Show(bests.ValueOr(row->Id));
}

void LocalGamesService::ReadSlot(const std::string& name, Action<CloudStatus, const std::string&> answer) {
    std::optional<std::string> bytes;
    const bool isRead = Attempt([&] {
        if (fs::exists(SlotFile(name)))
            bytes = ReadFile(SlotFile(name));
    });
    // A slot without a file is Empty, not Failed, so that a caller can tell a new player from a
    // broken disk. A file of zero bytes counts as Success.
    const CloudStatus status = !isRead ? CloudStatus::Failed : bytes ? CloudStatus::Success : CloudStatus::Empty;
    AnswerLater(answer, status, bytes.value_or(""));
}

void LocalGamesService::WriteSlot(const std::string& name, const std::string& bytes, const std::string& description,
                                  Action<CloudStatus> answer) {
    const bool isWritten = Attempt([&] {
        ReplaceFile(SlotFile(name), bytes);
        ReplaceFile(SlotFile(name, DescriptionExtension), description);
    });
    AnswerLater(answer, isWritten ? CloudStatus::Success : CloudStatus::Failed);
}

void LocalGamesService::DeleteSlot(const std::string& name, Action<CloudStatus> answer) {
    const bool isDeleted = Attempt([&] {
        // Removing a file that does not exist is no error, so deleting an empty slot succeeds.
        fs::remove(SlotFile(name));
        fs::remove(SlotFile(name, DescriptionExtension));
    });
    AnswerLater(answer, isDeleted ? CloudStatus::Success : CloudStatus::Failed);
}

fs::path LocalGamesService::SlotFile(const std::string& name, std::string_view extension) const {
    // A slot named "one" has its bytes in one.saved and its description in one.txt.
    return _folder / PercentEncode(name).append(extension);
}

} // namespace platform

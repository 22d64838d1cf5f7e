/*
 * Records events, crashes and attribution as lines of JSON in local files, and takes push messages
 * from a file that serves as an inbox. Analytics and attribution each have a switch that is
 * checked as an event arrives, so what comes while it is off is dropped, not kept for later. Both
 * write through ReportFile::Add, while answers to callers are posted and arrive after the call has
 * returned.
 */
#include "platform/desktop/outside/report_files.h"

#include "engine/content/node.h"
#include "engine/core/application.h"
#include "engine/core/calendar.h"
#include "platform/advertisements.h"
#include "platform/services.h"

#include <fstream>

namespace platform {

namespace fs = std::filesystem;
using namespace engine;

namespace {

// This overload wins over the one below for a std::string, so the text "5" keeps its quotes and
// the number 5 gets none.
Node AsNode(const std::string& text) {
    return Node::Quoted(text);
}

Node AsNode(auto number) {
    return Node::Plain(fmt::format("{}", number));
}

} // namespace

void ReportFile::Add(const std::string& event, const std::vector<EventParameter>& parameters) const {
    Node line(Node::Kind::Map);
    line.Set("time", Node::Quoted(FormatDate(Calendar::UtcNow())));
    line.Set("event", Node::Quoted(event));
    Node& values = line.Set("parameters", Node(Node::Kind::Map));
    for (const auto& [name, value] : parameters)
        values.Set(name, std::visit([](const auto& held) { return AsNode(held); }, value));

    std::error_code error;
    // No size usually means no file yet, so the folder is created. A file that has reached the
    // limit becomes the .old one, replacing the last of that name, and the stream below starts a
    // new file.
    if (const uintmax_t size = fs::file_size(_file, error); error)
        fs::create_directories(_file.parent_path(), error);
    else if (size >= MaxBytes)
        fs::rename(_file, _file.string() + ".old", error);
    std::ofstream(_file, std::ios::app) << ToJson(line) << '\n';
}

FileAnalytics::FileAnalytics(const fs::path& folder)
    : _events(folder / "analytics.jsonl"), _crashes(folder / "crashes.jsonl"), _inbox(folder / "push.jsonl") {}

void FileAnalytics::CheckDependencies(Action<DependencyStatus> answer) {
    Application::Post({this, [answer] { answer(DependencyStatus::Available); }});
}

/// The frame loop catches whatever is thrown and logs it, so the errors of the log are this game's crashes.
void FileAnalytics::ReportUncaughtExceptionsAsFatal() {
    // Replaces an earlier listener, so that calling this twice does not record an error twice.
    _errorListener.emplace([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && _isCollecting)
            _crashes.Add("fatal", {{"message", std::string(line)}});
    });
}

void FileAnalytics::StartMessaging() {
    Application::Post({this, &FileAnalytics::DeliverMessages});
}

void FileAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    if (_isCollecting)
        _events.Add(name, parameters);
}

void FileAnalytics::DeliverMessages() {
    // The token is the path of the inbox, which tells a sender where to write.
    PushTokenReceived.Raise(_inbox.string());
    std::ifstream inbox(_inbox);
    std::error_code ignored;
    // On POSIX systems an open file can be read after its name is gone, so the inbox is emptied
    // first and no message comes again at the next launch.
    fs::remove(_inbox, ignored);
    for (std::string line; std::getline(inbox, line);) {
        // Caught line by line, so that a malformed message costs only itself. A good one looks
        // like {"from": "a", "data": {"k": "v"}}.
        try {
            const Node message = ParseJson(line, _inbox.string());
            TextMap data;
            for (const Node& entry : message.At("data").Entries())
                data[entry.Key()] = entry.Text();
            PushMessageReceived.Raise(message.At("from").Text(), data);
        } catch (const ContentError& error) {
            Log::Warning("A push message is lost: {0}", error.what());
        }
    }
}

void FileAttribution::Connect(const std::string&, const std::string&, Action<const TextMap&> onDeepLink) {
    Add("connect", {});
    Application::Post({this, [onDeepLink] { onDeepLink({{"ad_network", "organic"}}); }});
}

void FileAttribution::FollowAdRevenue() {
    // The advertisements service must already be in place, as its notices are looked up here and
    // not when an impression comes.
    for (const AdFormat format : EnumValues<AdFormat>())
        Current().Advertisements->Notices(format).RevenuePaid.Add(this, [this](const AdImpression& impression) {
            Add("ad_revenue", {{"format", impression.Format}, {"revenue", impression.Revenue}});
        });
}

void FileAttribution::Add(const std::string& event, const std::vector<EventParameter>& parameters) const {
    if (_isOptedIn)
        _events.Add(event, parameters);
}

void FileAppEvents::Initialize(const std::string&, Action<> done) {
    const auto finish = [this, done] {
        // Set before `done` runs, so that the callback already finds the service initialized.
        _isInitialized = true;
        done();
    };
    Application::Post({this, finish});
}

} // namespace platform

#pragma once

#include "engine/core/log.h"
#include "platform/reports.h"

#include <filesystem>
#include <optional>

// The services that the game reports to, as files in a folder. Nothing leaves the machine, and no key is written.
namespace platform {

/// One JSON object to a line. When the file is full it becomes the ".old" one, in place of the one before.
/// A line that cannot be written is dropped without a word, so that it is safe to use while logging.
class ReportFile {
public:
    static constexpr uintmax_t MaxBytes = 256 * 1024;

    explicit ReportFile(std::filesystem::path file) : _file(std::move(file)) {}

    void Add(const std::string& event, const std::vector<EventParameter>& parameters = {}) const;

private:
    std::filesystem::path _file;
};

/// Writes analytics.jsonl and crashes.jsonl. Its push messages are the lines of push.jsonl, each
/// `{"from": "...", "data": {...}}`, which are delivered once, at the next start.
class FileAnalytics final : public AnalyticsService, public engine::Trackable {
public:
    explicit FileAnalytics(const std::filesystem::path& folder);

    void CheckDependencies(engine::Action<DependencyStatus> answer) override;
    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    void ReportUncaughtExceptionsAsFatal() override;
    void StartMessaging() override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

private:
    void DeliverMessages();

    ReportFile _events;
    ReportFile _crashes;
    std::filesystem::path _inbox;
    bool _isCollecting = false;
    std::optional<engine::LogListener> _errorListener;
};

/// Writes attribution.jsonl. To it every installation is organic.
class FileAttribution final : public AttributionService, public engine::Trackable {
public:
    explicit FileAttribution(const std::filesystem::path& folder) : _events(folder / "attribution.jsonl") {}

    void Connect(const std::string& apiKey, const std::string& customerId,
                 engine::Action<const TextMap&> onDeepLink) override;
    void FollowAdRevenue() override;
    void SetConsent(bool isOptedIn) override { _isOptedIn = isOptedIn; }
    void SendEvent(const std::string& name) override { Add(name, {}); }

private:
    void Add(const std::string& event, const std::vector<EventParameter>& parameters) const;

    ReportFile _events;
    bool _isOptedIn = true;
};

/// Writes app_events.jsonl.
class FileAppEvents final : public AppEventsService, public engine::Trackable {
public:
    explicit FileAppEvents(const std::filesystem::path& folder) : _events(folder / "app_events.jsonl") {}

    void Initialize(const std::string& appId, engine::Action<> done) override;
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { _events.Add("activate_app"); }

private:
    ReportFile _events;
    bool _isInitialized = false;
};

} // namespace platform

/*
 * Fakes for advertisements, games service, analytics, attribution and web, which record calls in
 * public fields and answer from other public fields that a test sets. Apart from the web, they
 * pass their answers through `FakeService::Later`, which posts them to the application, so a
 * caller hears nothing before its own call has returned. Most answers read the settings when they
 * run, not when they were asked for, so a test can change the outcome while an answer is held.
 */
#pragma once

#include "platform/advertisements.h"
#include "platform/games_service.h"
#include "platform/reports.h"
#include "platform/web.h"
#include "support/fake_device.h"

// Stand-ins for the outside services, which keep what they were asked for and can fail, delay and refuse.
// Install them before the game starts.
namespace platform {

/// Answers in the next frame, or while it is slow, in the frame after `Release`.
struct FakeService : engine::Trackable {
    // Answers keep the order in which they were asked for. Setting `IsSlow` back to false releases
    // nothing by itself: what is held goes out with the next `Later` or `Release`.
    void Later(std::function<void()> answer) {
        _held.push_back(std::move(answer));
        if (!IsSlow)
            Release();
    }
    void Release() {
        // The list is emptied before anything is posted, so each answer goes out once even if
        // `Release` is called again.
        for (std::function<void()>& answer : std::exchange(_held, {}))
            engine::Application::Post({this, std::move(answer)});
    }

    bool IsSlow = false;

private:
    std::vector<std::function<void()>> _held;
};

/// What it shows stays up until the test calls `Close`.
struct FakeAdvertisements final : Advertisements, FakeService {
    void Initialize(const std::string&, bool) override {
        Later([this] {
            // Set before the notice, so that a listener that asks `IsInitialized` is told true.
            HasStarted = true;
            Initialized.Raise(Configuration);
        });
    }
    bool IsInitialized() const override { return HasStarted; }
    void SetExtraParameter(const std::string& unitId, const std::string& name, const std::string& value) override {
        Extras.push_back(unitId + " " + name + " " + value);
    }
    void Load(AdFormat format, const std::string&) override {
        ++Loads;
        Later([this, format] {
            // Stock is looked at when the answer runs. Readiness is stored before the notice, so a
            // listener may call `Show` straight away.
            Ready[format] = HasStock;
            (HasStock ? Notices(format).Loaded : Notices(format).LoadFailed).Raise();
        });
    }
    // `at` alone would throw for a format that was never loaded or shown.
    bool IsReady(AdFormat format) const override { return Ready.contains(format) && Ready.at(format); }
    void Show(AdFormat format) override {
        // The advertisement is used up at once, even if displaying it then fails, so another
        // `Load` is needed. Nothing here checks that one was ready.
        Ready[format] = false;
        Later([this, format] { (CanDisplay ? Notices(format).Displayed : Notices(format).DisplayFailed).Raise(); });
    }
    // Counts in `Loads` and raises the banner's own loaded or failed notice.
    void CreateBanner(const std::string& unitId, const std::string&) override { Load(AdFormat::Banner, unitId); }
    void SetBannerVisible(bool isVisible) override { IsBannerVisible = isVisible; }
    void ShowConsentScreen() override { ++ConsentScreens; }
    void ShowDebugScreen() override { ++DebugScreens; }

    // Raises its notices directly, without `Later`, so listeners have run when it returns. The
    // reward comes before the closing, and `IsSlow` has no effect on either.
    void Close(AdFormat format, bool isRewarded = false) {
        if (isRewarded)
            Notices(format).RewardReceived.Raise();
        Notices(format).Hidden.Raise();
    }

    MediationConfiguration Configuration{"FR"};
    bool HasStock = true;
    bool CanDisplay = true;

    bool HasStarted = false;
    bool IsBannerVisible = false;
    std::map<AdFormat, bool> Ready;
    std::vector<std::string> Extras;
    int Loads = 0;
    int ConsentScreens = 0;
    int DebugScreens = 0;
};

struct FakeGamesService final : GamesService, FakeService {
    void SignIn(engine::Action<bool> answer) override {
        ++SignIns;
        Later([this, answer] { answer(IsOnline); });
    }
    void ReportProgress(const std::string& id, int percent, engine::Action<bool> answer) override {
        // Progress lands in `Posts` in the same form as a score: 50 percent of "a" reads "a 50".
        ReportScore(id, percent, answer);
    }
    void ReportScore(const std::string& id, int64_t score, engine::Action<bool> answer) override {
        // Recorded even when `IsOnline` is false; that changes just the answer.
        Posts.push_back(id + " " + std::to_string(score));
        Later([this, answer] { answer(IsOnline); });
    }
    void ShowAchievements() override { Screens.emplace_back("achievements"); }
    void ShowLeaderboards() override { Screens.emplace_back("leaderboards"); }
    void ReadSlot(const std::string&, engine::Action<CloudStatus, const std::string&> answer) override {
        Later([this, answer] {
            // A set `ReadFailure` outranks the slot. Without one, a slot holding an empty string
            // is still a `Success`; only a slot with no value is `Empty`.
            answer(ReadFailure.value_or(Slot ? CloudStatus::Success : CloudStatus::Empty), Slot.value_or(""));
        });
    }
    void WriteSlot(const std::string&, const std::string& bytes, const std::string&,
                   engine::Action<CloudStatus> answer) override {
        Change(bytes, answer);
    }
    void DeleteSlot(const std::string&, engine::Action<CloudStatus> answer) override { Change(std::nullopt, answer); }

    bool IsOnline = true;
    std::optional<CloudStatus> ReadFailure;
    std::optional<CloudStatus> WriteFailure;

    std::optional<std::string> Slot;
    std::vector<std::string> Posts; ///< Each an id and a value.
    std::vector<std::string> Screens;
    int SignIns = 0;

private:
    // Writing and deleting share this, with no value meaning deletion. The slot changes at once
    // and the answer follows later. `WriteFailure` is read both times, so it should stay the same
    // until the answer has run, or status and slot disagree.
    void Change(std::optional<std::string> bytes, engine::Action<CloudStatus> answer) {
        if (!WriteFailure)
            Slot = std::move(bytes);
        Later([this, answer] { answer(WriteFailure.value_or(CloudStatus::Success)); });
    }
};

struct FakeAnalytics final : AnalyticsService, FakeService {
    void CheckDependencies(engine::Action<DependencyStatus> answer) override {
        Later([this, answer] { answer(Status); });
    }
    void SetCollectionEnabled(bool isEnabled) override { IsCollecting = isEnabled; }
    void ReportUncaughtExceptionsAsFatal() override {}
    void StartMessaging() override {}
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        std::string& line = Events.emplace_back(name);
        for (const auto& [key, value] : parameters) {
            // Quotes tell text from numbers: the string "3" is written as '3' and the number as 3.
            const char* quote = std::holds_alternative<std::string>(value) ? "'" : "";
            std::visit([&](const auto& held) { line += fmt::format(" {0}={1}{2}{1}", key, quote, held); }, value);
        }
    }

    DependencyStatus Status = DependencyStatus::Available;

    bool IsCollecting = false;
    std::vector<std::string> Events; ///< As "post_score score=3 level='Map1'".
};

struct FakeAttribution final : AttributionService, FakeService {
    void Connect(const std::string&, const std::string&, engine::Action<const TextMap&> onDeepLink) override {
        ++Connections;
        // Called even when the test has set no link, in which case the map is empty.
        Later([this, onDeepLink] { onDeepLink(Link); });
    }
    void FollowAdRevenue() override {}
    void SetConsent(bool isOptedIn) override { IsOptedIn = isOptedIn; }
    void SendEvent(const std::string& name) override { Events.push_back(name); }

    TextMap Link;

    // Starts as true, so a test sees a difference only after `SetConsent(false)`.
    bool IsOptedIn = true;
    int Connections = 0;
    std::vector<std::string> Events;
};

/// A request is under way until the test marks it done.
struct FakeWeb final : Web {
    std::shared_ptr<const WebRequest> Get(const std::string& url) override {
        // The caller gets a read-only view of the same object that `Requests` holds as changeable,
        // so what a test writes there is what the caller sees.
        return Requests.emplace_back(std::make_shared<WebRequest>(url));
    }
    std::shared_ptr<const WebRequest> Post(const std::string& url, const std::string&,
                                           const std::string& body) override {
        // Only posts add a body while both kinds add a request, so the indexes can differ: after a
        // `Get` and a `Post`, `Bodies[0]` belongs to `Requests[1]`.
        Bodies.push_back(body);
        return Get(url);
    }

    std::vector<std::shared_ptr<WebRequest>> Requests;
    std::vector<std::string> Bodies;
};

} // namespace platform

#pragma once

#include "engine/core/event.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

// The services that the game reports to. Their answers and notices come in a later frame.
namespace platform {

using TextMap = std::map<std::string, std::string>;

struct EventParameter {
    std::string Name;
    std::variant<std::string, int64_t, double> Value;

    bool operator==(const EventParameter&) const = default;
};

enum class DependencyStatus { Available, Missing, Disabled };

/// Analytics, with the crash reports and push messages that come with it.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    engine::Event<const std::string& /*token*/> PushTokenReceived;
    engine::Event<const std::string& /*sender*/, const TextMap& /*data*/> PushMessageReceived;

    /// Checks, and where it can mends, what the service needs of the device.
    virtual void CheckDependencies(engine::Action<DependencyStatus> answer) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    /// Push notices come only after this.
    virtual void StartMessaging() = 0;

    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

/// Finds out which campaign brought the player.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    /// `onDeepLink` is given what is known of the link that the game was installed by.
    virtual void Connect(const std::string& apiKey, const std::string& customerId,
                         engine::Action<const TextMap&> onDeepLink) = 0;
    /// From now on the service hears of every paid impression of the mediation service.
    virtual void FollowAdRevenue() = 0;
    virtual void SetConsent(bool isOptedIn) = 0;

    virtual void SendEvent(const std::string& name) = 0;
};

/// A social network's count of installations and launches.
class AppEventsService {
public:
    virtual ~AppEventsService() = default;

    /// A screen of the service covers the game (true), or has gone again.
    engine::Event<bool> CoverChanged;

    /// `done` is called whether or not it worked.
    virtual void Initialize(const std::string& appId, engine::Action<> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

} // namespace platform

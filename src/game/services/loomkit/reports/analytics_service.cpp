/*
 * Connects two reporting services to the player's analytics choice. One starter passes that choice
 * to the analytics service after its dependency check, and LogServiceEvent asks for it again at
 * each event. The other manager sets up the app-events service if an identifier is configured, and
 * stops game time while that service covers the game.
 */
#include "game/services/loomkit/reports/analytics_service.h"

#include "game/foundation/time_manager.h"
#include "game/services/loomkit/vx_data_manager.h"
#include "game/services/loomkit/vx_manager.h"
#include "platform/services.h"

namespace game::Loomkit {

REGISTER_CLASS(AnalyticsServiceStarter);
REGISTER_CLASS(AppEventsSdkManager);

void LogServiceEvent(const std::string& name, const std::vector<platform::EventParameter>& parameters) {
    // Refused events are dropped and not kept for later.
    if (Hub().dataManager->GetGdprAnalytics())
        platform::Current().Analytics->LogEvent(name, parameters);
}

void AnalyticsServiceStarter::OnStart() {
    // Consent is read when the check answers, not when it is requested.
    const auto enable = [] {
        platform::Current().Analytics->SetCollectionEnabled(Hub().dataManager->GetGdprAnalytics());
    };
    platform::Current().Analytics->CheckDependencies({this, enable});
}

void AppEventsSdkManager::OnWake() {
    Hub().appEventsSdkManager = this;
    if (Config().AppEventsAppId.empty())
        return VxConfig::LogWarning("[App events] not init");

    platform::AppEventsService& service = *platform::Current().AppEvents;
    // Added before the service is initialized. Stop and start name the same hold, so that
    // uncovering ends what covering began.
    service.CoverChanged.Add(this, [](bool isCovered) {
        if (isCovered)
            TimeManager::StopTime(TimeHold::Cover, 0);
        else
            TimeManager::StartTime(TimeHold::Cover, 0);
    });
    // Both ways end in OnInitialized, which tests the outcome and the consent before it reports
    // the launch.
    if (service.IsInitialized())
        OnInitialized();
    else
        service.Initialize(Config().AppEventsAppId, {this, &AppEventsSdkManager::OnInitialized});
}

void AppEventsSdkManager::OnInitialized() {
    platform::AppEventsService& service = *platform::Current().AppEvents;
    if (!service.IsInitialized())
        Log::Warning("[Loomkit] Failed to initialize the app-events service");
    else if (Hub().dataManager->GetGdprAnalytics())
        service.ActivateApp();
}

} // namespace game::Loomkit

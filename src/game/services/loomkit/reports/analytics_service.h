#pragma once

#include "game/services/loomkit/base_manager.h"
#include "platform/reports.h"

namespace game::Loomkit {

/// Hands an event to the analytics service, unless the player has refused analytics. Every event goes this way.
void LogServiceEvent(const std::string& name, const std::vector<platform::EventParameter>& parameters = {});

/// Lets the analytics service collect once its dependency check is over, whatever that found.
class AnalyticsServiceStarter final : public Component {
private:
    void OnStart() override;
};

/// Tells a social network's app-events service of each launch.
class AppEventsSdkManager final : public BaseManager {
private:
    void OnWake() override;
    void OnInitialized();
};

} // namespace game::Loomkit

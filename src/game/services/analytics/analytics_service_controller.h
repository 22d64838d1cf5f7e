#pragma once

#include "game/foundation/prelude.h"
#include "platform/reports.h"

namespace game::Analytics {

using Parameters = std::vector<platform::EventParameter>;

/// The game's client of the analytics service. It is ready once the service has found all that it needs of the device.
class AnalyticsServiceController final : public Trackable {
public:
    static constexpr std::string_view EventWaveStarted = "EventWaveStarted";
    static constexpr std::string_view EventWaveEnded = "EventWaveEnded";
    static constexpr std::string_view EventLowFPS = "EventLowFPS";
    static constexpr std::string_view EventLevelLose = "EventLevelLose";
    static constexpr std::string_view EventPlayerDie = "EventPlayerDie";
    static constexpr std::string_view EventPlayerRevive = "EventPlayerRevive";
    static constexpr std::string_view EventRestartLevel = "EventRestartLevel";
    static constexpr std::string_view ParameterGun = "ParameterGun";
    static constexpr std::string_view ParameterEnemiesCount = "ParameterEnemiesCount";
    static constexpr std::string_view ParameterLevelUpLevel = "ParameterLevelUpLevel";
    static constexpr std::string_view ParameterSC = "ParameterSC";
    static constexpr std::string_view ParameterHC = "ParameterHC";
    static constexpr std::string_view ParameterTS = "ParameterTS";

    void Init();
    bool IsServiceReady() const { return _serviceApp != nullptr; }

    /// Dropped unless the service is ready.
    void Send(const std::string& name, const Parameters& parameters = {}) const;
    /// With the current map, its day and the gun in hand before the other parameters.
    void SendWithProgress(const std::string& name, const Parameters& more = {}) const;
    void SendCurrency(const std::string& name, int amount, CurrencyId currency, std::string_view place) const;

private:
    void OnDependenciesChecked(platform::DependencyStatus status);

    platform::AnalyticsService* _serviceApp = nullptr; ///< Set once the service has all that it needs.
};

} // namespace game::Analytics

#pragma once

#include "game/foundation/prelude.h"
#include "platform/reports.h"

namespace game::Analytics {

using Parameters = std::vector<platform::EventParameter>;

/// The game's client of the analytics service. It is ready once the service has found all that it needs of the device.
class AnalyticsServiceController final : public Trackable {
public:
    void Init();
    bool IsServiceReady() const { return _isServiceReady; }

    /// Dropped unless the service is ready.
    void Send(const std::string& name, const Parameters& parameters = {}) const;
    /// With the current map, its day and the gun in hand before the other parameters.
    void SendWithProgress(const std::string& name, const Parameters& more = {}) const;
    void SendCurrency(const std::string& name, int amount, CurrencyId currency, std::string_view place) const;

private:
    void OnDependenciesChecked(platform::DependencyStatus status);

    bool _isServiceReady = false;
};

/// The bridge to the kit's session report, which counts whether or not the analytics service is ready.
class VEXAnalyticManager {
public:
    static void OnLevelStarted();
    static void OnLevelEnded(bool isWin);
    static void LogShowAdsEvent(int id, int count);
};

} // namespace game::Analytics

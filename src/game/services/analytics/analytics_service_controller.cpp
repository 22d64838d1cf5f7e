/*
 * Opens the analytics service and shapes the game's events for it. Init starts a dependency check
 * whose answer arrives in OnDependenciesChecked, and only an Available status sets _serviceApp.
 * SendWithProgress and SendCurrency build their parameters and finish in Send, so its one test of
 * that pointer decides for them too.
 */
#include "game/services/analytics/analytics_service_controller.h"

#include "game/data/data_manager.h"
#include "game/services/loomkit/reports/analytics_manager.h"
#include "game/services/loomkit/reports/analytics_service.h"
#include "platform/services.h"

namespace game::Analytics {
namespace {

// Balance is the key under which the amount now held is sent; Name is the value of
// "virtual_currency_name".
struct CurrencyNames {
    std::string_view Balance;
    std::string_view Name;
};

const OrderedMap<CurrencyId, CurrencyNames> CurrencyParameters{
    {CurrencyId::Soft, {AnalyticsServiceController::ParameterSC, "SC"}},
    {CurrencyId::Hard, {AnalyticsServiceController::ParameterHC, "HC"}},
    {CurrencyId::Tickets, {AnalyticsServiceController::ParameterTS, "TS"}}};

void LogMessage(const std::string& sender, const platform::TextMap& data) {
    Log::Info("Received a new message from: {0}", sender);
    for (const auto& [key, value] : data)
        Log::Info("{0} = {1}", key, value);
}

} // namespace

void AnalyticsServiceController::Init() {
    platform::Current().Analytics->CheckDependencies({this, &AnalyticsServiceController::OnDependenciesChecked});
}

void AnalyticsServiceController::OnDependenciesChecked(platform::DependencyStatus status) {
    if (status != platform::DependencyStatus::Available)
        return Log::Error("Could not resolve the dependencies of the analytics service: {0}", status);
    _serviceApp = platform::Current().Analytics.get();

    platform::AnalyticsService& service = *_serviceApp;
    service.ReportUncaughtExceptionsAsFatal();
    service.PushTokenReceived.Add(this, [] { Log::Info("Received Registration Token: "); });
    service.PushMessageReceived.Add(this, &LogMessage);
    service.StartMessaging();
}

void AnalyticsServiceController::Send(const std::string& name, const Parameters& parameters) const {
    // The pointer is just the gate here; the event itself leaves through the kit.
    if (_serviceApp)
        Loomkit::LogServiceEvent(name, parameters);
}

void AnalyticsServiceController::SendWithProgress(const std::string& name, const Parameters& more) const {
    // These lookups run before Send tests for readiness, so the player's data must be there even
    // for an event that is then dropped.
    LevelsDataManager& levels = Data().LevelsDataManager();
    Parameters parameters{{"campaign", EnumName(levels.CurrentMap())},
                          {"level", levels.MapProgress().Level},
                          {std::string(ParameterGun), EnumName(Data().HeroDataManager().HeroSave()->GunId)}};
    // The caller's parameters keep their order behind the three fixed ones. Repeated keys are not
    // merged.
    parameters.insert(parameters.end(), more.begin(), more.end());
    Send(name, parameters);
}

void AnalyticsServiceController::SendCurrency(const std::string& name, int amount, CurrencyId currency,
                                              std::string_view place) const {
    const CurrencyNames* names = CurrencyParameters.Find(currency);
    // A currency missing from the table still reports its event, but without amount, balance or
    // place.
    if (!names)
        return Send(name);
    // The balance goes as text and the amount as a number: earning 20 Soft to reach 120 sends
    // ParameterSC "120", "currency" 20 and the name "SC".
    Send(name, {{std::string(names->Balance), std::to_string(Data().ResourceDataManager().CurrencyCount(currency))},
                {"currency", amount},
                {"destination", std::string(place)},
                {"virtual_currency_name", std::string(names->Name)}});
}

} // namespace game::Analytics

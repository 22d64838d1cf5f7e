/*
 * Turns moments of play into named events with parameters and hands them to the service
 * controller. Level starts, wins, losses and shown advertisements also go to the kit's session
 * report through _vexAnalyticManager. LogStartLevel empties the damage tally that LogDamage fills
 * and LogDieLevel reads, so it has to run before the first hit of a level.
 */
#include "game/services/analytics/analytics_manager.h"

#include "game/services/analytics/analytics_service_controller.h"

// The names of events and parameters are what the dashboards are built on, odd as some of them are.
namespace game::Analytics {
namespace {

using Names = AnalyticsServiceController;

// Shared by both wave events so that their keys stay alike. The map goes under "campaign", the key
// that SendWithProgress also uses for it.
Parameters WaveParameters(int wave, int level, MapId map) {
    return {{"value", wave}, {"level", level}, {"campaign", EnumName(map)}};
}

} // namespace

AnalyticsManager::AnalyticsManager() : _analyticsServiceController(std::make_unique<AnalyticsServiceController>()) {}

// Defined here because the header only declares AnalyticsServiceController, and the unique_ptr
// needs the complete type to delete it.
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Init() {
    _analyticsServiceController->Init();
}

void AnalyticsManager::LogStartLevel() {
    // Without this, damage from an earlier level would still count in DeadliestEnemy. A revive
    // does not clear it, so hits from before the revive keep counting.
    _damage.clear();
    _analyticsServiceController->SendWithProgress("level_start");
    _vexAnalyticManager.OnLevelStarted();
}

void AnalyticsManager::LogWinLevel() {
    _analyticsServiceController->SendWithProgress("level_end");
    _vexAnalyticManager.OnLevelEnded(true);
}

void AnalyticsManager::LogLoseLevel() {
    // The explicit std::string is needed because a string_view does not convert to one implicitly.
    _analyticsServiceController->SendWithProgress(std::string(Names::EventLevelLose));
    _vexAnalyticManager.OnLevelEnded(false);
}

void AnalyticsManager::LogRestartLevel() {
    _analyticsServiceController->SendWithProgress(std::string(Names::EventRestartLevel));
}

// The argument is not sent, so a revive reports the same event whichever way it was obtained.
void AnalyticsManager::LogReviveLevel(bool) {
    _analyticsServiceController->SendWithProgress(std::string(Names::EventPlayerRevive));
}

void AnalyticsManager::LogDieLevel() {
    // Here ParameterEnemiesCount carries the name of an enemy kind, while LogLowFps sends a number
    // under the same key.
    _analyticsServiceController->SendWithProgress(
        std::string(Names::EventPlayerDie), {{std::string(Names::ParameterEnemiesCount), EnumName(DeadliestEnemy())}});
}

void AnalyticsManager::LogLevelUp(int level) {
    _analyticsServiceController->SendWithProgress("level_up", {{std::string(Names::ParameterLevelUpLevel), level}});
}

void AnalyticsManager::LogWaveStarted(int wave, int level, MapId mapId) {
    _analyticsServiceController->Send(std::string(Names::EventWaveStarted), WaveParameters(wave, level, mapId));
}

void AnalyticsManager::LogWaveEnded(int wave, int level, MapId mapId) {
    _analyticsServiceController->Send(std::string(Names::EventWaveEnded), WaveParameters(wave, level, mapId));
}

void AnalyticsManager::LogLowFps(int zombiesCount, int fps) {
    _analyticsServiceController->Send(std::string(Names::EventLowFPS),
                                      {{std::string(Names::ParameterEnemiesCount), zombiesCount}, {"value", fps}});
}

void AnalyticsManager::LogGetCurrency(int ammount, CurrencyId currencyId, std::string_view place) {
    _analyticsServiceController->SendCurrency("earn_virtual_currency", ammount, currencyId, place);
}

void AnalyticsManager::LogSpendCurrency(int ammount, CurrencyId currencyId, std::string_view place) {
    _analyticsServiceController->SendCurrency("spend_virtual_currency", ammount, currencyId, place);
}

void AnalyticsManager::PostScore(int score, std::string_view levelName) {
    _analyticsServiceController->Send("post_score", {{"score", score}, {"level", std::string(levelName)}});
}

void AnalyticsManager::LogMapOpened(MapId mapId) {
    // The map is part of the event's name, so each map has an event of its own and no parameters
    // are needed.
    _analyticsServiceController->Send("NewMapOpened_" + EnumName(mapId));
}

void AnalyticsManager::LogStoryEnded() {
    _analyticsServiceController->Send("EventStoryWatched");
}

void AnalyticsManager::LogStorySkipped(int seconds) {
    _analyticsServiceController->Send("EventStorySkipped", {{"ParameterSeconds", seconds}});
}

void AnalyticsManager::LogTutorialBegin() {
    _analyticsServiceController->Send("tutorial_begin");
}

void AnalyticsManager::LogTutorialComplete() {
    _analyticsServiceController->Send("tutorial_complete");
}

void AnalyticsManager::LogTutorialStepStatus(std::string_view tutorialStepName, TutorialStepStatus status) {
    // The status travels by name under "success" and the step under "character"; swapping the two
    // would still compile, since both are strings.
    _analyticsServiceController->Send("EventTutorialStepStatus",
                                      {{"success", EnumName(status)}, {"character", std::string(tutorialStepName)}});
}

void AnalyticsManager::LogAdSuggested(std::string_view placeId) {
    _analyticsServiceController->Send("EventAdSuggested", {{"ParameterPlaceId", std::string(placeId)}});
}

void AnalyticsManager::LogAdShowed(AdsPlacementNameId placeId, int count) {
    // The session report gets the placement as its enum number, so renumbering AdsPlacementNameId
    // changes what it counts. The service event below carries the name instead and leaves the
    // count out.
    _vexAnalyticManager.LogShowAdsEvent(static_cast<int>(placeId), count);
    _analyticsServiceController->Send("EventAdShowed", {{"ParameterPlaceId", EnumName(placeId)}});
}

// Picks the largest total. On a tie max_element keeps the first entry, which is the kind that hit
// first: totals of 30, 50 and 50 give the second kind. With no damage recorded the result is
// NotSet.
EnemyTypeId AnalyticsManager::DeadliestEnemy() const {
    const auto deadliest = std::ranges::max_element(_damage, {}, [](const auto& entry) { return entry.second; });
    return deadliest == _damage.end() ? EnemyTypeId::NotSet : deadliest->first;
}

} // namespace game::Analytics

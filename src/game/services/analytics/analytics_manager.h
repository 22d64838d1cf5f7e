#pragma once

#include "game/foundation/ids/ads_placement_name_id.h"
#include "game/foundation/prelude.h"
#include "game/services/analytics/vex_analytic_manager.h"

namespace game::Analytics {

class AnalyticsServiceController;

/// The one door through which the game reports what the player does. Every call returns at once. Events are dropped
/// while the analytics service is not ready; what goes to the kit's session report is counted regardless.
class AnalyticsManager {
public:
    enum class TutorialStepStatus { Start, Complete, Fail };

    AnalyticsManager();
    ~AnalyticsManager();

    /// Starts the analytics service. If that fails it is not tried again.
    void Init();

    // These tell the current map, its day and the gun in hand.
    void LogStartLevel();
    void LogWinLevel();
    void LogLoseLevel();
    void LogRestartLevel();
    void LogReviveLevel(bool isAds);
    /// Names the kind of enemy that has done the most damage in this level.
    void LogDieLevel();
    void LogLevelUp(int level);

    /// Sends nothing; it keeps the count for `LogDieLevel`.
    void LogDamage(int damage, EnemyTypeId enemyTypeId) { _damage[enemyTypeId] += damage; }
    void LogWaveStarted(int wave, int level, MapId mapId);
    void LogWaveEnded(int wave, int level, MapId mapId);
    void LogLowFps(int zombiesCount, int fps);

    /// Call these after the balance has changed. `place` is the reason.
    void LogGetCurrency(int ammount, CurrencyId currencyId, std::string_view place);
    void LogSpendCurrency(int ammount, CurrencyId currencyId, std::string_view place);

    void PostScore(int score, std::string_view levelName);
    void LogMapOpened(MapId mapId);
    void LogStoryEnded();
    void LogStorySkipped(int seconds);
    void LogTutorialBegin();
    void LogTutorialComplete();
    void LogTutorialStepStatus(std::string_view tutorialStepName, TutorialStepStatus status);
    void LogAdSuggested(std::string_view placeId);
    void LogAdShowed(AdsPlacementNameId placeId, int count);

    /// Moments that the game announces, and for which no service has an event.
    void LogMeinMenu() {}
    void LogStartGame() {}

private:
    EnemyTypeId DeadliestEnemy() const;

    OrderedMap<EnemyTypeId, int> _damage; ///< In this level, in the order of each kind's first hit.
    std::unique_ptr<AnalyticsServiceController> _analyticsServiceController;
    VEXAnalyticManager _vexAnalyticManager;
};

using TutorialStepStatus = AnalyticsManager::TutorialStepStatus;

} // namespace game::Analytics

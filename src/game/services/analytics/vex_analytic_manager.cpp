/*
 * Forwards level starts, level ends and advertisement counts to the kit's hub, looking up the
 * current map and level itself.
 */
#include "game/services/analytics/vex_analytic_manager.h"

#include "game/data/data_manager.h"
#include "game/services/loomkit/reports/analytics_manager.h"
#include "game/services/loomkit/vx_manager.h"

namespace game::Analytics {

void VEXAnalyticManager::OnLevelStarted() const {
    LevelsDataManager& levels = Data().LevelsDataManager();
    // The day is sent one higher than GetMapLevelDay returns it: 4 is reported as 5.
    Loomkit::Hub().OnGameStarted(levels.GetMapLevelDay(levels.CurrentMap(), levels.MapProgress().Level) + 1);
}

void VEXAnalyticManager::OnLevelEnded(bool isWin) const {
    Loomkit::Hub().OnGameFinished(isWin, 0);
}

void VEXAnalyticManager::LogShowAdsEvent(int id, int count) const {
    Loomkit::Hub().analyticsManager->AddCustomEvent(id, count);
}

} // namespace game::Analytics

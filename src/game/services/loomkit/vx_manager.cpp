/*
 * Creates the one hub and routes the game's level events to the kit's sub-managers. The first hub
 * to wake takes the global place and outlives scene changes; a later one removes itself.
 * Sub-managers enter themselves in the hub as they wake, which must have happened before its start
 * uses them. A start and a finish of a level are accepted only in turn.
 */
#include "game/services/loomkit/vx_manager.h"

#include "engine/core/application.h"
#include "game/services/loomkit/reports/analytics_manager.h"
#include "game/services/loomkit/reports/mmp_manager.h"
#include "game/services/loomkit/vx_data_manager.h"

namespace game::Loomkit {
namespace {

constexpr int MilestoneLaunch = 20;

Global<Ref<VxManager>> hub;

} // namespace

REGISTER_CLASS(VxManager);
REGISTER_CLASS(NoInternetManager);

Ref<VxManager> VxManager::instance() {
    return *hub;
}

Ref<VxManager> BaseManager::VXMANAGER() {
    return *hub;
}

bool VxManager::IsTestBuild() {
    return Application::IsDebugBuild;
}

void VxManager::Bind(Fields& fields) {
    FIELDS(fields, vxConfig);
}

void VxManager::OnWake() {
    if (*hub) {
        // Switched off at once, so that its sub-managers never wake and take the places of the first hub's.
        Object().SetActive(false);
        Object().Destroy();
        return;
    }
    *hub = this;
    Object().KeepAcrossScenes();
    if (!IsTestBuild()) {
        // Clears every log category, so that VxConfig::Logs answers false whatever the asset says.
        vxConfig->activeLogs = 0;
        vxConfig->ABDebugLog = false;
    }
    Log::Info("[Loomkit] VxManager : Initialize !");
}

void VxManager::OnStart() {
    dataManager->IncrementPlayerLaunchCount();
    // Equality makes this a single event, on the 20th launch. It waits for OnMmpsInit because the
    // services aren't ready at this point.
    if (GetPlayerLaunchCount() == MilestoneLaunch)
        mmpManager->OnMmpsInit.Add(this, [this] { mmpManager->SendEvent("20_game_launch"); });
}

void VxManager::OnGameStarted(int level) {
    // A second start without a finish leaves the flag set and keeps the first level's number.
    if (std::exchange(_hasGameStarted, true))
        return;
    analyticsManager->OnGameStarted(level);
    dataManager->IncrementPlayerGameCount();
    _currentLevel = level;
}

void VxManager::OnGameFinished(bool isWin, float score) {
    if (!std::exchange(_hasGameStarted, false))
        return;
    analyticsManager->OnGameFinished(isWin, score);
    // Uses the level given at the start, as the finish doesn't carry one.
    dataManager->IncrementLevelPlayed(_currentLevel, isWin);
}

int VxManager::GetPlayerLaunchCount() const {
    return dataManager->GetPlayerLaunchCount();
}

void VxBootstrapper::ExecuteVxManager() {
    Template<VxManager>("VxManager").Instantiate();
}

} // namespace game::Loomkit

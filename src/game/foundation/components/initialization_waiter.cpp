/*
 * Holds back a component's hooks until the game data exists, and skips the disable hook at quit.
 */
#include "game/foundation/components/initialization_waiter.h"

#include "game/data/data_manager.h"

namespace game {

void QuitMonoChecker::OnDisable() {
    if (!IsQuitting())
        Disabled();
}

void InitializationWaiter::OnEnable() {
    if (DataManager::Instance())
        Begin();
    else
        _waitDataInitializationRoutine = StartRoutine(WaitForData());
}

void InitializationWaiter::OnDisable() {
    if (IsQuitting())
        return;
    // Otherwise data that arrives after the deactivation would still run `Begin` on a disabled
    // component.
    _waitDataInitializationRoutine.Stop();
    if (DataManager::Instance())
        Disabled();
}

Routine InitializationWaiter::WaitForData() {
    co_await DataReady();
    Begin();
}

void InitializationWaiter::Begin() {
    Enabled();
    // `std::exchange` yields the old value: false the first time, true afterwards.
    if (!std::exchange(_isStarted, true))
        Started();
}

Wait DataReady() {
    return Until([] { return static_cast<bool>(DataManager::Instance()); });
}

} // namespace game

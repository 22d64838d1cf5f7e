/*
 * Keeps a component's running state in step with its switch, its waking and its object's activity.
 * RefreshRunning compares the three with the current state and, on a change, updates the world's
 * lists and calls the enable or disable hook. Hooks go through Call, which logs standard
 * exceptions.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy())
        return {};
    // Finished routines are dropped here, so the list does not grow with each start.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return Routines::Start(this, std::move(routine),
                           [this](const RoutineHandle& handle) { _routines.push_back(handle); });
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::Unhook(Hook hook) {
    _hasHook[hook] = false;
    World::Unlist(*this, hook);
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        if (!IsLogged(error))
            Log::Error("{0} (in {1} of {2})", error.what(), Classes::NameOf(typeid(*this)), _object->Path());
    }
}

void Component::WakeIfActive() {
    if (_isAwake || !_object->IsActiveInHierarchy())
        return;
    // Set before the hook, so that a nested call cannot wake it twice.
    _isAwake = true;
    Call(&Component::OnWake);
}

void Component::RefreshRunning() {
    const bool shouldRun = _isEnabled && _isAwake && _object->IsActiveInHierarchy();
    if (shouldRun == _isRunning)
        return;
    // Stored first, so that a hook which changes the switch again sees the new state.
    _isRunning = shouldRun;
    if (shouldRun) {
        World::List(*this);
        Call(&Component::OnEnable);
    } else {
        for (const Hook hook : {PhysicsStep, Frame, AfterAnimation})
            World::Unlist(*this, hook);
        StopListening();
        Call(&Component::OnDisable);
    }
}

} // namespace engine

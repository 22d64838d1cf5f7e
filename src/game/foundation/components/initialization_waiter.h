#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// The base of components whose disable hook must not run while the application quits, when the services that it
/// would touch are being torn down.
class ProtectedDisableable : public Component {
protected:
    void OnApplicationQuit() override { _isQuit = true; }
    bool IsQuitting() const { return _isQuit; }

private:
    bool _isQuit = false;
};

/// Calls `Disabled` at every deactivation but the last one, at quit.
class QuitMonoChecker : public ProtectedDisableable {
protected:
    virtual void Disabled() = 0;
    void OnDisable() override;
};

/// Every component can hold maps and polymorphic entries, so these need no classes of their own.
using SerializedDisableable = ProtectedDisableable;
using SerializedQuitMonoChecker = QuitMonoChecker;

/// A component whose hooks wait until `DataManager` exists. What `Enabled` subscribes to with `Listen` needs no
/// undoing in `Disabled`.
class InitializationWaiter : public ProtectedDisableable {
protected:
    virtual void Enabled() {}
    /// Once in the component's life, right after the first `Enabled`.
    virtual void Started() {}
    /// Not while the application quits.
    virtual void Disabled() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine WaitForData();
    void Begin();

    RoutineHandle _waitDataInitializationRoutine;
    bool _isStarted = false;
};

/// For routines: `co_await DataReady();` goes on as soon as `DataManager` exists.
Wait DataReady();

} // namespace game

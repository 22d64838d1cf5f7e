#pragma once

#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/references.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace engine {

/// Behaviour attached to a scene object. The engine calls its hooks, and logs whatever they throw.
///
/// When objects become active, every component among them wakes (the first time only) before any is enabled.
/// A constructor does nothing but set defaults: templates keep a copy that never wakes.
class Component : public Trackable, public Bindable {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    Vector3 Position() const { return _object->Position(); }
    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// The component's own switch; in content, `enabled: false`.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from its enable hook to its disable hook.
    bool IsRunning() const { return _isRunning; }

    /// Runs at once up to the first wait. Deactivating the object stops it; disabling the component does not.
    /// On an inactive object nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Like a routine, but it outlives deactivation and ends only when the component is destroyed.
    RoutineHandle StartTask(Routine routine) { return engine::StartTask(this, std::move(routine)); }

    /// Adds a handler, a method of this component or a lambda, until the component is next disabled.
    template <class... Args, class T, class M>
    void Listen(Event<Args...>& event, M T::* method) {
        _subscriptions.Add(event, {static_cast<T*>(this), method});
    }
    template <class... Args, class F>
    void Listen(Event<Args...>& event, F call) {
        _subscriptions.Add(event, {this, std::move(call)});
    }
    /// Removes now every handler added by `Listen`.
    void StopListening() { _subscriptions.Clear(); }

private:
    friend class Builder;
    friend class SceneObject;
    friend class SystemComponent;
    friend class World;

    /// Once, when the object is first active, even if the component is disabled. Fields are filled by then.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three hooks below.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { Unhook(Hook::PhysicsStep); }
    virtual void OnFrame() { Unhook(Hook::Frame); }
    virtual void OnAfterAnimation() { Unhook(Hook::AfterAnimation); }
    virtual void OnDisable() {}
    /// After the disable hook, and only if it has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    /// Before the objects are deactivated for the last time.
    virtual void OnApplicationQuit() {}

    enum Hook : uint8_t { PhysicsStep, Frame, AfterAnimation, HookCount };
    static constexpr uint32_t NotListed = ~0u;

    /// The default of a repeating hook takes the component off that hook's list for good.
    void Unhook(Hook hook);
    void Call(void (Component::*hook)());
    void WakeIfActive();
    void RefreshRunning();

    SceneObject* _object = nullptr;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _isAwake = false;
    bool _isStarted = false;
    bool _isSystem = false;
    std::array<bool, HookCount> _hasHook{true, true, true};
    std::array<uint32_t, HookCount> _hookIndex{NotListed, NotListed, NotListed};
    std::vector<RoutineHandle> _routines;
    Subscriptions _subscriptions;
};

/// A component of the engine's own, such as a collider or an animator. It is enabled before the other components
/// that become active with it have woken, and disabled after them, so their hooks find it ready.
class SystemComponent : public Component {
protected:
    SystemComponent() { _isSystem = true; }
};

} // namespace engine

#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// A scene service of which one is live at a time. The first to wake is the instance until it is destroyed; any other
/// that wakes meanwhile takes its whole object away with it. `T` is the service itself.
template <class T>
class SingletonBehaviour : public Component {
public:
    static Ref<T> Instance() { return *_instance; }

protected:
    /// The service's start-up. It runs on the instance only.
    virtual void OnAwake() {}

private:
    void OnWake() final {
        if (*_instance) {
            // Destruction waits for the end of the frame, and until then the duplicate must not run.
            Object().SetActive(false);
            Object().Destroy();
            return;
        }
        *_instance = static_cast<T*>(this);
        OnAwake();
    }

    static inline Global<Ref<T>> _instance;
};

} // namespace game

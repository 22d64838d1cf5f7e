#pragma once

#include "game/foundation/prelude.h"

#include <typeindex>

namespace game {

/// Reuses the items of an interface list. Items are told apart by class only, so templates of one class share them.
class LazyPool : public Component {
public:
    /// The first inactive item of the class, or failing that a new one in `container`. It is active on return.
    template <class T>
    Ref<T> Get(const Template<T>& original, Ref<SceneObject> container) {
        return Take(typeid(T), original, container).template GetComponent<T>();
    }

    /// Deactivates every item.
    void Clear();

private:
    SceneObject& Take(std::type_index type, const Template<>& original, Ref<SceneObject> container);

    std::vector<std::pair<std::type_index, Ref<SceneObject>>> _pool;
};

/// A `LazyPool` that calls `Disabled` at every deactivation but the last one, at quit.
class LazyPoolDisableChecker : public LazyPool {
protected:
    virtual void Disabled() = 0;
    void OnDisable() override;
    void OnApplicationQuit() override { _isQuit = true; }

private:
    bool _isQuit = false;
};

} // namespace game

#pragma once

#include "engine/ui/pointer.h"

namespace engine {

/// What one finger does to the interface, from touching down to lifting.
class Gesture {
public:
    /// Whether a running component of the object hears touches of any kind.
    static bool HasHandler(const SceneObject& object);

    void Follow(const Touch& touch);

private:
    void Begin();
    void Move();
    void BeginDrag();
    void End(bool isCancelled);
    void LetGo();

    PointerEvent _event;
    Ref<SceneObject> _touched;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _clickable;
};

} // namespace engine

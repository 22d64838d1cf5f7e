#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"

// A component hears touches by deriving from these interfaces. Its object's rectangle can then be touched, and so can
// those of the children that block: each kind of notice goes to the nearest object at or above the touched one that
// has a running handler for it. To hand a touch on, call the other handler's method.
namespace engine {

class SceneObject;

/// Positions are screen pixels.
struct PointerEvent {
    FingerId Finger = 0;
    Vector2 Position;
    Vector2 Delta;
    Vector2 PressPosition;
    Ref<SceneObject> Dragged; ///< The object whose `DragHandler` follows this finger, if any.
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Follows every press, even if the object has been hidden since: when the finger is lifted, wherever that is, or
    /// when another object starts to be dragged by it.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The finger came down and went up on this object, and dragged nothing in between.
    virtual void OnClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// After the drop, if there is one.
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Whether the slightest move is a drag. Otherwise a finger may wobble a little and still click.
    virtual bool DragsAtOnce() const { return false; }
    /// A drag that starts in a direction that this refuses goes to a handler further up, if one takes it.
    virtual bool DragsAlong(Vector2 /*direction*/) const { return true; }

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// A drag of `event.Dragged` ended over this object.
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

} // namespace engine

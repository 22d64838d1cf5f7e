#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

/// An on-screen stick: turns a finger's distance from the middle of `background` into a direction, and keeps the
/// handle under the finger. It obeys the finger that touched it last.
class Joystick : public Widget, public PressHandler, public DragHandler {
public:
    void Bind(Fields& fields) override;

    /// No longer than 1, and zero while untouched.
    Vector2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    /// Screen pixels from the middle to a full deflection.
    float Radius() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

protected:
    Element& Background() const { return *_background; }
    bool IsHeldBy(FingerId finger) const { return _finger == finger; }

private:
    void SetDirection(Vector2 direction);

    Ref<Element> _background;
    Ref<Element> _handle; ///< A child of the background, centred in it.
    float _range = 120;   ///< Reference units to a full deflection.
    std::optional<FingerId> _finger;
    Vector2 _direction;
};

} // namespace engine

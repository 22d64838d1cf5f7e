/*
 * Turns a finger's place over the background into a direction and moves the handle to match. A
 * press claims the stick and counts as a first drag; drags and lifts of other fingers are ignored.
 */
#include "engine/ui/joystick.h"

namespace engine {

REGISTER_CLASS(Joystick);

namespace {

/// Of the range. A resting thumb trembles by about this much.
constexpr float DeadZone = 0.04f;

} // namespace

void Joystick::Bind(Fields& fields) {
    fields.Add("background, handle, range", _background, _handle, _range);
}

float Joystick::Radius() const {
    return _range * _background->Object().WorldScale().x;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _finger = event.Finger;
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!IsHeldBy(event.Finger))
        return;
    const Vector2 pull = (_background->ToLocal(event.Position) - _background->LocalRect().Center()) / _range;
    const float length = Length(pull);
    // With a range of 120, a pull of 60 to the right gives (0.5, 0), and one of 240 gives (1, 0),
    // as only pulls longer than 1 are shortened.
    SetDirection(length < DeadZone ? Vector2() : pull / std::max(length, 1.f));
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (!IsHeldBy(event.Finger))
        return;
    _finger.reset();
    SetDirection({});
}

void Joystick::SetDirection(Vector2 direction) {
    _direction = direction;
    _handle->SetAnchoredPosition(direction * _range);
}

} // namespace engine

/*
 * Wraps the base stick's press and release with showing, placing and hiding its background, and
 * raises its own events after the base has handled the input.
 */
#include "game/ui/widgets/floating_joystick.h"

#include "game/foundation/events/events.h"

namespace game {

REGISTER_CLASS(FloatingJoystick);

void FloatingJoystick::OnStart() {
    // Takes `_isDown` rather than false, so a press that came before the start keeps its stick
    // visible.
    Background().Object().SetActive(_isDown);
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    Background().Object().SetActive(true);
    // Moved before the base call, so the base handles the press with the background already under
    // the finger.
    Background().Object().SetPosition({event.Position, 0});
    Joystick::OnPointerDown(event);
    _isDown = true;
    EventOnPointerDown.Raise();
    if (std::exchange(_isFirstTime, false))
        Broadcast(EventStartControl{});
}

void FloatingJoystick::OnPointerUp(const PointerEvent& event) {
    // Lifting a finger that does not hold the stick changes nothing.
    if (!IsHeldBy(event.Finger))
        return;
    Background().Object().SetActive(false);
    Joystick::OnPointerUp(event);
    _isDown = false;
    EventOnPointerUp.Raise();
}

} // namespace game

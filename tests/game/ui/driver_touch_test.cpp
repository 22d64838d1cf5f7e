/*
 * Drives a small layout with scripted taps and stick moves, to show that a command fails wherever
 * a finger could not act.
 */
#include "drive/driver.h"
#include "game/ui/widgets/floating_joystick.h"
#include "support/game/widget_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using DriverTouch = WidgetTest;

TEST_F(DriverTouch, ATapFailsOnWhatAPlayerCouldNotReach) {
    Show(R"(
  Stick: {extends: ui/widgets/joystick}
  Open: {extends: ui/kit/button, Button: {clicked: [{target: Window, call: SetActive, value: true}]}}
  Window:
    extends: ui/kit/window
    active: false
    children:
      Dimmer: {Button: {clicked: [{target: Window, call: SetActive, value: false}]}})");
    EXPECT_THROW(Drive("tap Close"), drive::Failure);
    Drive("tap Open");
    // The open window's dimmer lies over both the button and the stick, and the third name matches
    // nothing.
    for (const char* command : {"tap Open", "stick 1 0 1", "tap FloatingJoystick._missing"})
        EXPECT_THROW(Drive(command), drive::Failure) << command;
    EXPECT_THAT(Drive("ui"), HasSubstr("Open [165 444 210 72] covered"));

    Drive("tap Window/Dimmer");
    Vector2 halfway;
    // Read halfway through the push, because the stick is released by the time Drive returns.
    Tweens::Delayed(0.5f, {Forever(), [&] { halfway = Get<FloatingJoystick>("Stick").Direction(); }});
    Drive("stick -1 0 1");
    EXPECT_EQ(halfway, Vector2(-1, 0));
    EXPECT_FALSE(Get<FloatingJoystick>("Stick").IsDown());
}

} // namespace
} // namespace game

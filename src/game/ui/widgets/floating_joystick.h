#pragma once

#include "engine/ui/joystick.h"
#include "game/foundation/prelude.h"

namespace game {

/// The stick that steers the hero. It appears where the finger touches and goes when that is lifted, and its first
/// touch broadcasts `EventStartControl`.
class FloatingJoystick final : public Joystick {
public:
    bool IsDown() const { return _isDown; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<> EventOnPointerDown;
    Event<> EventOnPointerUp;

private:
    void OnStart() override;

    bool _isDown = false;
    bool _isFirstTime = true;
};

} // namespace game

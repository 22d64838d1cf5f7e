#pragma once

#include "drive/driver.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

// Touching the game as a player does. Points are screen pixels, origin bottom left.
namespace drive {

/// A point at which a touch reaches the object, if it is shown and not covered.
std::optional<engine::Vector2> TouchablePoint(engine::SceneObject& object);
/// A point on each button, toggle or other control that a touch reaches.
std::vector<engine::Vector2> TouchableControls();

void Tap(Driver& driver, engine::Vector2 point);
void Drag(Driver& driver, engine::Vector2 from, engine::Vector2 to, float seconds);

/// A thumb on the running joystick. It is lifted when this ends.
class Thumb {
public:
    Thumb() = default;
    Thumb(const Thumb&) = delete;
    ~Thumb() { Lift(); }

    /// Takes effect in the next frames. False, and nothing happens, if no joystick can be touched.
    bool Steer(engine::Vector2 direction);
    void Lift();

private:
    std::optional<engine::Vector2> _pressPoint;
    engine::Vector2 _point;
    float _radius = 0;
};

} // namespace drive

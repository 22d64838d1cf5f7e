/*
 * Finds where a touch would reach an object and plays taps, drags and joystick steering as finger
 * input. Points are found by asking the interface what lies at a few spots of the object's visible
 * rectangle. Tap and Drag run the frames they need, while Thumb only moves its finger and leaves
 * the stepping to the caller. The two use different finger ids, so a tap can happen while the
 * stick is held.
 */
#include "drive/fingers.h"

#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/joystick.h"

namespace drive {

using namespace engine;

namespace {

constexpr FingerId TappingFinger = 1;
constexpr FingerId SteeringFinger = 2;

/// A label or an icon takes no touch itself: it counts as reached when what it stands on is.
bool Reaches(Vector2 point, const SceneObject& object) {
    const Ref<SceneObject> touched = Interface::ObjectAt(point);
    if (!touched || !Interface::HearsTouches(*touched))
        return false;
    const bool isHandler = object.GetComponent<PressHandler>() || object.GetComponent<ClickHandler>();
    // Something inside a handler counts as that handler only if both lead to the same
    // ClickHandler. A button within a larger clickable area would otherwise pass for the area
    // itself.
    if (isHandler && touched != &object)
        return touched->IsWithin(object) &&
               touched->GetComponentInParent<ClickHandler>() == object.GetComponentInParent<ClickHandler>();
    return touched->IsWithin(object) || object.IsWithin(*touched);
}

} // namespace

std::optional<Vector2> TouchablePoint(SceneObject& object) {
    const Element* element = Element::Find(object);
    if (!element || !object.IsActiveInHierarchy())
        return std::nullopt;
    // The middle first, and then further out: a dimmer shows only round its window.
    const Rect whole = element->ScreenRect();
    // The rectangle is cut to the screen, so no point outside it is tried. An object wholly
    // outside is left with a size of zero or less.
    const Vector2 min = glm::max(whole.Min, 0.f);
    const Vector2 size = glm::min(whole.Max(), Screen::Size()) - min;
    if (size.x <= 0 || size.y <= 0)
        return std::nullopt;
    // For a visible area of 200 by 100 at the origin, the first points are (100, 50), (50, 50) and
    // (150, 50), followed by the rows at heights 25, 75, 5 and 95.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f})
        for (const float x : {0.5f, 0.25f, 0.75f})
            if (const Vector2 point = min + size * Vector2(x, y); Reaches(point, object))
                return point;
    return std::nullopt;
}

std::vector<Vector2> TouchableControls() {
    std::vector<Vector2> points;
    for (const Ref<Control>& control : World::FindAll<Control>())
        if (const std::optional<Vector2> point = TouchablePoint(control->Object()))
            points.push_back(*point);
    return points;
}

void Tap(Driver& driver, Vector2 point) {
    Drag(driver, point, point, 0);
}

void Drag(Driver& driver, Vector2 from, Vector2 to, float seconds) {
    Input::Press(TappingFinger, from);
    driver.Step();
    const int frames = RoundToInt(seconds / static_cast<float>(Engine::SimulatedFrame));
    // The last move lands exactly on `to`. With no frames the loop is skipped, and so is the
    // division by zero: a tap is a press and a release of one frame each.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Move(TappingFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        driver.Step();
    }
    Input::Release(TappingFinger, to);
    driver.Step();
}

bool Thumb::Steer(Vector2 direction) {
    if (!_pressPoint) {
        const Ref<Joystick> joystick = World::Find<Joystick>();
        _pressPoint = joystick ? TouchablePoint(joystick->Object()) : std::nullopt;
        if (!_pressPoint)
            return false;
        // There is a joystick here, since the press point could only come from one.
        _radius = joystick->Radius();
        Input::Press(SteeringFinger, *_pressPoint);
    }
    // Measured from the first press, which stays the centre until the thumb is lifted. A direction
    // of length 1 moves the finger by one radius.
    _point = *_pressPoint + direction * _radius;
    Input::Move(SteeringFinger, _point);
    return true;
}

void Thumb::Lift() {
    // Forgetting the press point makes a second Lift, such as the destructor's, do nothing.
    if (std::exchange(_pressPoint, std::nullopt))
        Input::Release(SteeringFinger, _point);
}

} // namespace drive

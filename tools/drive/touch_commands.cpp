/*
 * Turns the words of a command into touches: taps, drags, a held joystick and random play. A tap
 * is aimed either by two screen coordinates or by a name, which Named resolves to active objects
 * and PointOn to a spot that can be touched. When there is nothing to touch, the command ends in a
 * Failure that gives the reason.
 */
#include "drive/commands.h"
#include "drive/fingers.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"

#include <random>

namespace drive {

using namespace engine;

// Throws when the class has no such field, but answers null when the field holds nothing, or
// something that is neither a component nor a scene object. A component stands for the object it
// sits on.
Ref<SceneObject> ObjectInField(Component& component, std::string_view name) {
    const std::optional<Field> field = Bound(component).FindField(name);
    if (!field)
        throw Failure(fmt::format("there is no field {}", name));
    Trackable* target = field->Is->Target(field->Value);
    const auto* part = dynamic_cast<Component*>(target);
    return part ? &part->Object() : dynamic_cast<SceneObject*>(target);
}

namespace {

/// The objects that "Class", "Class._field" or the end of a path names.
std::vector<Ref<SceneObject>> Named(std::string_view target) {
    std::vector<Ref<SceneObject>> objects;
    const size_t dot = target.find('.');
    if (dot != std::string_view::npos || Classes::Find(target)) {
        for (const Ref<Component>& component : FindActive(target.substr(0, dot)))
            objects.push_back(dot == std::string_view::npos ? Ref(component->Object())
                                                            : ObjectInField(*component, target.substr(dot + 1)));
    } else {
        // The slash put before both texts makes only whole names match: `Menu/Play` fits
        // `Canvas/Menu/Play` but not `Canvas/SubMenu/Play`.
        for (const Ref<Element>& element : World::FindAll<Element>())
            if (("/" + element->Object().Path()).ends_with(fmt::format("/{}", target)))
                objects.emplace_back(element->Object());
    }
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object || !object->IsActiveInHierarchy(); });
    return objects;
}

Vector2 PointOn(std::string_view target) {
    const std::vector<Ref<SceneObject>> objects = Named(target);
    if (objects.empty())
        throw Failure("it is hidden, or there is no such thing");
    // Several objects may answer to the name, so a covered one does not end the search; the first
    // with a touchable point wins.
    for (const Ref<SceneObject>& object : objects)
        if (const std::optional<Vector2> point = TouchablePoint(*object))
            return *point;
    throw Failure(fmt::format("{} is covered, off the screen or shut off", objects.front()->Path()));
}

Vector2 PointAt(const Arguments& arguments, size_t index) {
    return {arguments.Number(index), arguments.Number(index + 1)};
}

} // namespace

void TapCommand(Driver& driver, const Arguments& arguments) {
    Tap(driver, arguments.Count() == 2 ? PointAt(arguments, 0) : PointOn(arguments.Word(0)));
}

void DragCommand(Driver& driver, const Arguments& arguments) {
    Drag(driver, PointAt(arguments, 0), PointAt(arguments, 2), arguments.Number(4));
}

void StickCommand(Driver& driver, const Arguments& arguments) {
    Thumb thumb;
    if (!thumb.Steer(PointAt(arguments, 0)))
        throw Failure("no joystick can be touched");
    driver.Step();
    driver.Wait(arguments.Number(2));
    thumb.Lift();
    driver.Step();
}

void MonkeyCommand(Driver& driver, const Arguments& arguments) {
    constexpr float ControlShare = 0.65f;
    constexpr float DragShare = 0.5f; ///< Of the rest.
    constexpr float LongestDrag = 0.8f;
    constexpr float LongestPause = 0.4f;

    std::mt19937 dice(Random::Range(0, std::numeric_limits<int>::max()));
    const auto roll = [&] { return std::uniform_real_distribution<float>()(dice); };
    const auto anywhere = [&] { return Vector2{roll(), roll()} * Screen::Size(); };
    // The clock is read only between rounds, so the last action may run past the end. Controls are
    // looked up anew each round, as a tap can change what is on the screen. While there are some,
    // about 65% of the actions tap one, 17.5% drag and 17.5% tap anywhere; with none, drags and
    // taps share evenly.
    for (const float end = Time::Real() + arguments.Number(0); Time::Real() < end;) {
        const std::vector<Vector2> controls = TouchableControls();
        const Vector2 point = anywhere();
        if (!controls.empty() && roll() < ControlShare)
            Tap(driver, controls[dice() % controls.size()]);
        else if (const Vector2 other = anywhere(); roll() < DragShare)
            Drag(driver, point, other, roll() * LongestDrag);
        else
            Tap(driver, point);
        driver.Wait(roll() * LongestPause);
    }
}

} // namespace drive

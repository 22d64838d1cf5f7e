/*
 * Makes the tweens that move, scale and turn a scene object. Each public method picks a property
 * and an end value; `Slide`, `SlideAxis`, `Turn` and `Spin` give the formula, and `Change` wraps
 * it in a step that reads the property, works out the new value and writes it back.
 */
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

#include <optional>

namespace engine {
namespace {

// A getter and setter pair, so that `Change` is written once for all the properties.
template <class T>
struct Property {
    T (SceneObject::*Get)() const;
    void (SceneObject::*Set)(T);
};

constexpr Property<Vector3> Position{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vector3> LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Vector3> LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property<Quaternion> Rotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<Quaternion> LocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

/// `at` answers the property's value from its start value, its present value and the progress.
template <class T, class F>
Tween Change(Ref<SceneObject> target, Property<T> property, float duration, F at) {
    // The step keeps this plain pointer. It is not used after the object is gone, because the
    // tween plays for `target` and `Seek` checks that owner before it applies anything.
    SceneObject* object = &*target;
    // The first step comes right after the tween's turn has come, so it reads the start value.
    return Tweens::Progress(target, duration, nullptr, [=, start = std::optional<T>()](float t) mutable {
        const T now = (object->*property.Get)();
        // Read once and kept, so a loop that restarts begins from the same value and not from
        // where the last loop ended.
        if (!start)
            start = now;
        (object->*property.Set)(at(*start, now, t));
    });
}

// Ignores the present value, so whatever else wrote the property since the last step is
// overwritten.
Tween Slide(Ref<SceneObject> object, Property<Vector3> property, Vector3 end, float duration) {
    return Change(object, property, duration,
                  [end](Vector3 start, Vector3, float t) { return glm::mix(start, end, t); });
}

/// Leaves the other axes to whatever else moves them.
Tween SlideAxis(Ref<SceneObject> object, Property<Vector3> property, int axis, float end, float duration) {
    // With a start of 2, an end of 6 and a progress of 0.5, the axis becomes 4 while the other two
    // are written back as just read.
    return Change(object, property, duration, [axis, end](Vector3 start, Vector3 now, float t) {
        now[axis] = glm::mix(start[axis], end, t);
        return now;
    });
}

// `glm::slerp` takes the shorter way round, so a turn of more than half a circle goes the other
// way. `Spin` is for longer turns.
Tween Turn(Ref<SceneObject> object, Property<Quaternion> property, Quaternion end, float duration) {
    return Change(object, property, duration,
                  [end](Quaternion start, Quaternion, float t) { return glm::slerp(start, end, t); });
}

} // namespace

Tween Tweens::Move(Ref<SceneObject> object, Vector3 position, float duration) {
    return Slide(object, Position, position, duration);
}
// Can play together with `MoveY` and `MoveZ` on one object, as each step changes a single axis.
Tween Tweens::MoveX(Ref<SceneObject> object, float x, float duration) {
    return SlideAxis(object, Position, 0, x, duration);
}
Tween Tweens::MoveY(Ref<SceneObject> object, float y, float duration) {
    return SlideAxis(object, Position, 1, y, duration);
}
Tween Tweens::MoveZ(Ref<SceneObject> object, float z, float duration) {
    return SlideAxis(object, Position, 2, z, duration);
}

// Works in the parent's space, so the object goes along with a parent that moves meanwhile.
Tween Tweens::LocalMove(Ref<SceneObject> object, Vector3 position, float duration) {
    return Slide(object, LocalPosition, position, duration);
}
Tween Tweens::LocalMoveX(Ref<SceneObject> object, float x, float duration) {
    return SlideAxis(object, LocalPosition, 0, x, duration);
}
Tween Tweens::LocalMoveY(Ref<SceneObject> object, float y, float duration) {
    return SlideAxis(object, LocalPosition, 1, y, duration);
}
Tween Tweens::LocalMoveZ(Ref<SceneObject> object, float z, float duration) {
    return SlideAxis(object, LocalPosition, 2, z, duration);
}

Tween Tweens::Scale(Ref<SceneObject> object, Vector3 scale, float duration) {
    return Slide(object, LocalScale, scale, duration);
}
Tween Tweens::Scale(Ref<SceneObject> object, float scale, float duration) {
    return Scale(object, Vector3(scale), duration);
}

Tween Tweens::Rotate(Ref<SceneObject> object, Quaternion rotation, float duration) {
    return Turn(object, Rotation, rotation, duration);
}
Tween Tweens::LocalRotate(Ref<SceneObject> object, Quaternion rotation, float duration) {
    return Turn(object, LocalRotation, rotation, duration);
}

// Scales the angles before making the rotation, so full turns are kept: angles of (0, 720, 0) at a
// progress of 0.25 give `Euler` of (0, 180, 0). Multiplying on the right turns the object about
// its own axes as they stood at the start.
Tween Tweens::Spin(Ref<SceneObject> object, Vector3 angles, float duration) {
    return Change(object, LocalRotation, duration,
                  [angles](Quaternion start, Quaternion, float t) { return start * Euler(angles * t); });
}

} // namespace engine

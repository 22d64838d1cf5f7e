/*
 * Switches things over after a time or on contact, moves an object that is shown only for its
 * trip, and loads a scene once a gate has closed. The timers and the contact switch share Flip,
 * which inverts the present state instead of setting a given one, so the result depends on how the
 * target was left.
 */
#include "game/level/set_pieces/switches.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"

namespace game {
namespace {

const AnimatorId Close{"Close"};

void Flip(Component& component) {
    component.SetEnabled(!component.IsEnabled());
}
void Flip(SceneObject& object) {
    object.SetActive(!object.IsActive());
}

// The target is taken by value so that the routine holds its own reference while it waits, after
// the call that started it has returned.
template <class T>
Routine FlipAfter(Ref<T> target, float seconds) {
    co_await Seconds(seconds);
    Flip(*target);
}

} // namespace

REGISTER_CLASS(ComponentsTimeController);
REGISTER_CLASS(ObjectsTimeController);
REGISTER_CLASS(EnableOnContact);
REGISTER_CLASS(DoMover);
REGISTER_CLASS(Gate);

void ComponentsTimeController::Bind(Fields& fields) {
    FIELDS(fields, _toEnable);
}

void ComponentsTimeController::BehaviourEnableObject::Bind(Fields& fields) {
    FIELDS(fields, Target, Time);
}

void ComponentsTimeController::OnStart() {
    // Each entry has its own routine, and all times run from the start: entries of 2 and 5 flip at
    // 2 and 5 seconds, not at 2 and 7.
    for (const BehaviourEnableObject& entry : _toEnable)
        StartRoutine(FlipAfter(entry.Target, entry.Time));
}

void ObjectsTimeController::Bind(Fields& fields) {
    FIELDS(fields, _toEnable);
}

void ObjectsTimeController::TimeEnableObject::Bind(Fields& fields) {
    FIELDS(fields, Target, Time);
}

void ObjectsTimeController::OnStart() {
    // An object may be listed twice: inactive at first, with times 1 and 4, it is shown for three
    // seconds.
    for (const TimeEnableObject& entry : _toEnable)
        StartRoutine(FlipAfter(entry.Target, entry.Time));
}

void EnableOnContact::Bind(Fields& fields) {
    FIELDS(fields, _objectsToEnable, _tag);
}

void EnableOnContact::OnContact(Collider& other) {
    // Each matching contact flips again, so a second one puts the objects back as they were.
    if (other.Tag() == _tag)
        for (const Ref<SceneObject>& object : _objectsToEnable)
            Flip(*object);
}

void DoMover::Bind(Fields& fields) {
    FIELDS(fields, _toMove, _target, _time, _onEnable, _delay);
    METHOD(fields, Move);
}

void DoMover::OnEnable() {
    if (_onEnable)
        Move();
}

void DoMover::Move() {
    // The target's position is read now, before the delay, so a target that moves later is not
    // followed.
    Tweens::Move(_toMove, _target->Position(), _time)
        .SetDelay(_delay)
        .OnStart({this, [this] { _toMove->SetActive(true); }})
        .OnComplete({this, [this] { _toMove->SetActive(false); }});
}

void Gate::Bind(Fields& fields) {
    FIELDS(fields, _sceneToLoad);
    METHOD(fields, LoadScene);
    METHOD(fields, OnGateClosed);
}

void Gate::OnStart() {
    // LoadScene uses this without a check, so it must not be called before the start.
    _animator = GetComponent<Animator>();
}

void Gate::LoadScene(int num) {
    // Kept until OnGateClosed reads it. If this is called twice before the gate has closed, the
    // later number wins.
    _sceneToLoad = num;
    _animator->SetTrigger(Close);
}

// Without an earlier LoadScene this loads the scene number that was bound as a field.
void Gate::OnGateClosed() {
    Scenes::Load(_sceneToLoad);
}

} // namespace game

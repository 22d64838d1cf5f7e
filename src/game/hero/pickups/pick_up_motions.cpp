/*
 * Gives objects simple motions that need no call from outside: a component held back for a delay,
 * a random yaw set once at start, and an endless spin that begins at a random yaw.
 */
#include "game/hero/pickups/pick_up_motions.h"

namespace game {
namespace {

constexpr int FullTurn = 360;

Quaternion RandomYaw() {
    return Euler(0, static_cast<float>(Random::Cosmetic().Range(0, FullTurn)), 0);
}

} // namespace

REGISTER_CLASS(EnableWithDelay);
REGISTER_CLASS(RandomRotation);
REGISTER_CLASS(Rotator);

void EnableWithDelay::Bind(Fields& fields) {
    FIELDS(fields, _component, _delay);
}

Routine EnableWithDelay::HoldBack() {
    _component->SetEnabled(false);
    co_await Seconds(_delay);
    _component->SetEnabled(true);
}

void RandomRotation::Bind(Fields& fields) {
    FIELDS(fields, _transform);
}

void RandomRotation::OnStart() {
    (_transform ? *_transform : Object()).SetLocalRotation(RandomYaw());
}

void Rotator::Bind(Fields& fields) {
    FIELDS(fields, _toRotate, _rotateCircleTime);
}

void Rotator::OnEnable() {
    _toRotate->SetLocalRotation(RandomYaw());
    Tweens::Kill(_toRotate);
    // Linear easing keeps the speed even where one turn ends and the next begins.
    Tweens::Spin(_toRotate, {0, FullTurn, 0}, _rotateCircleTime).SetEase(Ease::Linear).SetLoops(Tween::Endless);
}

} // namespace game

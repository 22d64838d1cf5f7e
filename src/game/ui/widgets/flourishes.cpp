/*
 * Sets scale or rotation directly from a clock: PopIn in a routine that ends, Twirl and Throb in
 * every frame from absolute time, so they add up no rounding errors.
 */
#include "game/ui/widgets/flourishes.h"

#include <numbers>

namespace game {

REGISTER_CLASS(PopIn);
REGISTER_CLASS(Twirl);
REGISTER_CLASS(Throb);

void PopIn::Bind(Fields& fields) {
    FIELDS(fields, _delay, _duration, _from);
}

Routine PopIn::Grow() {
    // Time starts below zero by the delay; until it reaches 0 the clamp holds the object at
    // `_from`.
    for (float time = -_delay; time < _duration; time += Time::UnscaledDelta()) {
        const float progress = Eased(Ease::OutBack, Clamp01(time / _duration));
        // OutBack passes 1 before it settles, and a clamped blend would cut that overshoot off.
        Object().SetLocalScale(Vector3(LerpUnclamped(_from, 1.0f, progress)));
        co_await NextFrame();
    }
    // The last frame of the loop falls short of `_duration`, so the exact size is set here.
    Object().SetLocalScale(Vector::One);
}

void Twirl::Bind(Fields& fields) {
    FIELDS(fields, _speed);
}

void Twirl::OnFrame() {
    Object().SetLocalRotation(Euler({0, 0, _speed * Time::Unscaled()}));
}

void Throb::Bind(Fields& fields) {
    FIELDS(fields, _amount, _period);
}

void Throb::OnFrame() {
    // With a period of 1.2, 0.3 seconds is a quarter turn: the sine is 1 and an amount of 0.05
    // gives scale 1.05.
    const float phase = 2 * std::numbers::pi_v<float> * Time::Unscaled() / _period;
    Object().SetLocalScale(Vector3(1 + _amount * std::sin(phase)));
}

} // namespace game

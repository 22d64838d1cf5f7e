/*
 * Computes the easing curves from a few "in" shapes that run from 0 to 1. `Eased` settles the ends
 * itself, then picks a shape and either uses it directly or passes it through `Out` or `InOut`,
 * which derive the other two forms.
 */
#include "engine/core/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
// Falls below 0 before it climbs to 1: the result is negative while `t` is less than amount /
// (amount + 1).
float Overshoot(float t, float amount) {
    return t * t * ((amount + 1) * t - amount);
}
float Back(float t) {
    return Overshoot(t, 1.70158f);
}
// `InOut` halves the dip, and this larger amount keeps it at about 0.1, as deep as that of `Back`.
float WideBack(float t) {
    return Overshoot(t, 1.70158f * 1.525f);
}

// Four parabolas that meet at 0, where `u` is 1, 2 and 2.5. As `t` rises `u` falls from 2.75 to 0,
// so the small bounces come first.
float Bounce(float t) {
    const float u = (1 - t) * 2.75f;
    const auto arc = [u](float middle, float height) { return height - (u - middle) * (u - middle); };
    return u < 1 ? arc(0, 1) : u < 2 ? arc(1.5f, 0.25f) : u < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

using EaseIn = float(float);
// The shape turned half a circle: `Quad` at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(EaseIn in, float t) {
    return 1 - in(1 - t);
}
// Both halves meet at 0.5. `Quad` gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(EaseIn in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact whatever the rounding, and keeps the square root in `Circ` from a
    // negative number.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InCirc: return Circ(t);
    case Ease::OutCirc: return Out(Circ, t);
    case Ease::InOutCirc: return InOut(Circ, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(WideBack, t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::InOutBounce: return InOut(Bounce, t);
    }
    return t;
}

} // namespace engine

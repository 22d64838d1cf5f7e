#pragma once

namespace engine {

/// The standard easing equations.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How far along a change is when the share `t` of its time has passed. Exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float t);

} // namespace engine

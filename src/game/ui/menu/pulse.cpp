/*
 * Builds a single swell from two scale tweens in sequence, and an endless one from a single
 * looping tween.
 */
#include "game/ui/menu/pulse.h"

namespace game {

Tween Pulse(Ref<SceneObject> object, float scale, float time, Ease ease) {
    return Tweens::Sequence(object)
        .Append(Tweens::Scale(object, scale, time).SetEase(ease))
        .Append(Tweens::Scale(object, 1, time).SetEase(ease))
        .SetId(object);
}

void PulseEndlessly(Ref<SceneObject> object, float scale, float time) {
    // Otherwise a second call would stack another loop, swinging from a half-grown scale instead
    // of from 1.
    StopPulse(object);
    Tweens::Scale(object, scale, time).SetLoops(Tween::Endless, LoopType::Yoyo);
}

void StopPulse(Ref<SceneObject> object) {
    Tweens::Kill(object);
    object->SetLocalScale(Vector::One);
}

} // namespace game

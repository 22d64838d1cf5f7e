#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Swells the object to `scale` in `time` seconds, and brings it back to 1 in as many. The object is the tween's id.
Tween Pulse(Ref<SceneObject> object, float scale, float time, Ease ease = Ease::OutQuad);
/// From 1 to `scale` and back, until the object's tweens are killed.
void PulseEndlessly(Ref<SceneObject> object, float scale, float time);
/// Kills the object's tweens, and gives it the scale 1.
void StopPulse(Ref<SceneObject> object);

} // namespace game

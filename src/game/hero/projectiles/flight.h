#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Projectiles are launched facing away from where they go, so their templates turn a pointed model round.
void FaceAwayFrom(SceneObject& projectile, Vector3 end);

/// A throw that takes `time` seconds and tops out `upDist` above its end. The sequence has the projectile as its id.
Tween ThrowInArc(SceneObject& projectile, Vector3 end, float upDist, float time);

} // namespace game

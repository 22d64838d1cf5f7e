/*
 * Turns projectiles and builds a throw from separate tweens for height and ground travel.
 */
#include "game/hero/projectiles/flight.h"

namespace game {

void FaceAwayFrom(SceneObject& projectile, Vector3 end) {
    projectile.SetForward(Normalized(projectile.Position() - end));
}

// With an end height of 0, `upDist` 2 and `time` 1, it rises to 2 by 0.5 s and is down at 1 s,
// while x and z move evenly.
Tween ThrowInArc(SceneObject& projectile, Vector3 end, float upDist, float time) {
    FaceAwayFrom(projectile, end);
    const float half = time / 2;
    return Tweens::Sequence(&projectile)
        .Insert(0, Tweens::MoveY(projectile, end.y + upDist, half).SetEase(Ease::OutCirc))
        .Insert(half, Tweens::MoveY(projectile, end.y, half).SetEase(Ease::InCirc))
        .Insert(0, Tweens::MoveX(projectile, end.x, time).SetEase(Ease::Linear))
        .Insert(0, Tweens::MoveZ(projectile, end.z, time).SetEase(Ease::Linear))
        .SetId(projectile);
}

} // namespace game

#pragma once

#include "game/foundation/prelude.h"

namespace game {

struct EventExplosion;

/// Shakes its object, a link of the camera rig, at every explosion. A new shake replaces the one before.
class ExplosionCameraShake final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Metres, and seconds of game time.
    void ShakeIt(float magnitude, float duration);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnExplosion(const EventExplosion& event);
    Routine Shake(float magnitude, float duration);
    Vector3 Sway(float time, float duration) const;

    bool _byCurve = true; ///< Smooth noise that dies away, in place of random jumps.
    Curve falloffCurve;   ///< Over the shake's time, from 0 to 1.
    Vector3 _originalPosition;
};

} // namespace game

/*
 * Jolts the object about its resting local position at each explosion event. OnWake records that
 * position and OnEnable subscribes; the event then gives a haptic pulse and starts a routine that
 * offsets the object frame by frame and finally puts it back. Offsets are always taken from the
 * resting position, so they never add up.
 */
#include "game/hero/camera/explosion_camera_shake.h"

#include "engine/core/noise.h"
#include "game/foundation/events/combat_events.h"
#include "game/foundation/sound/feedback.h"

namespace game {
namespace {

constexpr float SwaysPerSecond = 10;

} // namespace

REGISTER_CLASS(ExplosionCameraShake);

void ExplosionCameraShake::Bind(Fields& fields) {
    FIELDS(fields, _byCurve, falloffCurve);
}

void ExplosionCameraShake::ShakeIt(float magnitude, float duration) {
    // Two routines would fight over the local position. A stopped one skips its final reset, but
    // its successor ends at the same place.
    StopAllRoutines();
    StartRoutine(Shake(magnitude, duration));
}

void ExplosionCameraShake::OnWake() {
    _originalPosition = Object().LocalPosition();
}

void ExplosionCameraShake::OnEnable() {
    Listen(Bus<EventExplosion>(), &ExplosionCameraShake::OnExplosion);
}

void ExplosionCameraShake::OnExplosion(const EventExplosion& event) {
    Feedback::Pulse(Haptic::HeavyImpact);
    ShakeIt(event.Magnitude, event.Duration);
}

Routine ExplosionCameraShake::Shake(float magnitude, float duration) {
    for (float time = 0; time < duration; time += Time::Delta()) {
        // Random jumps would go on through a pause.
        if (Time::Delta() > 0)
            Object().SetLocalPosition(_originalPosition + Sway(time, duration) * magnitude);
        co_await NextFrame();
    }
    Object().SetLocalPosition(_originalPosition);
}

Vector3 ExplosionCameraShake::Sway(float time, float duration) const {
    if (!_byCurve)
        return Random::Cosmetic().InsideUnitSphere();
    const float along = time * SwaysPerSecond;
    // Noise from 0 to 1 is stretched to -1 to 1, so 0.75 becomes 0.5.
    return Vector3(2 * PerlinNoise(0, along) - 1, 2 * PerlinNoise(along, 0) - 1, 0) *
           falloffCurve.Evaluate(time / duration);
}

} // namespace game

/*
 * Sets off a single effect from each component's OnEnable, so disabling and enabling again repeats
 * it. The explosion and the shake are issued within that call, while the camera tilt and the white
 * flash are handed to tweens that go on after it returns.
 */
#include "game/level/set_pieces/on_show.h"

#include "engine/ui/canvas.h"
#include "game/behaviour/commands/area_commands.h"
#include "game/behaviour/providers.h"
#include "game/foundation/events/combat_events.h"

namespace game {
namespace {

constexpr float BlastShake = 1;

} // namespace

REGISTER_CLASS(ExplosionOnShow);
REGISTER_CLASS(RotateCameraOnShow);
REGISTER_CLASS(ShakeOnShown);
REGISTER_CLASS(WhiteShine);

void ExplosionOnShow::Bind(Fields& fields) {
    FIELDS(fields, _radius, _force, _damage);
}

void ExplosionOnShow::OnEnable() {
    // The centre is the position at the moment of enabling.
    Explosion(Constant(Position()), Constant(_radius), Constant(_damage), _force, nullptr, BlastShake).Execute();
}

void RotateCameraOnShow::Bind(Fields& fields) {
    FIELDS(fields, _camera, _rotationX, _time, _delay);
}

void RotateCameraOnShow::OnEnable() {
    if (!_camera)
        return;
    // Only x changes: from angles 10, 90, 0 with _rotationX 30, the camera goes to 30, 90, 0. The
    // angles are read before the delay, so a turn made during it is not part of the target.
    const Vector3 angles = EulerAngles(_camera->LocalRotation());
    Tweens::LocalRotate(_camera, Euler(_rotationX, angles.y, angles.z), _time).SetDelay(_delay);
}

void ShakeOnShown::Bind(Fields& fields) {
    FIELDS(fields, _duration, _magnitude);
}

void ShakeOnShown::OnEnable() {
    // Sent as an explosion event, so whatever else listens for explosions hears it too, though
    // nothing is damaged here.
    Broadcast(EventExplosion{.Magnitude = _magnitude, .Duration = _duration});
}

void WhiteShine::Bind(Fields& fields) {
    FIELDS(fields, _canvasGroup, _showDuration, _hideDuration, _delay, _whitePause);
}

void WhiteShine::OnEnable() {
    // Starts from clear even if an earlier flash was cut off half white. With the defaults it then
    // waits 1 second, whitens for 0.2, holds for 0.1 and fades for 1, which makes 2.3 in all.
    _canvasGroup->SetAlpha(0);
    Tweens::Sequence(this)
        .SetDelay(_delay)
        .Append(_canvasGroup->FadeTo(1, _showDuration))
        .AppendInterval(_whitePause)
        .Append(_canvasGroup->FadeTo(0, _hideDuration))
        .OnStart({this, [this] { _canvasGroup->Object().SetActive(true); }})
        .OnComplete({this, [this] { _canvasGroup->Object().SetActive(false); }});
}

} // namespace game

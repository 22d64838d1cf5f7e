/*
 * Moves the camera rig after the player in physics steps and eases the camera's offset on a child
 * of the rig. OnWake caches the ground axes of the camera and the rest pose, and the joystick's
 * events flip the flag that chooses between the full and the shortened offset. Nothing moves until
 * Set has supplied a player.
 */
#include "game/hero/camera/fallow_player.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/ui/widgets/floating_joystick.h"

namespace game {
namespace {

constexpr float EasyLag = 7.5f; ///< Metres. Farther behind, the rig hurries in proportion.
constexpr float MostHurry = 10;
constexpr float OpeningTime = 3; ///< Seconds in which the offset turns to its rest pose.

Global<Ref<FallowPlayer>> instance;

} // namespace

REGISTER_CLASS(FallowPlayer);

Ref<FallowPlayer> FallowPlayer::Instance() {
    return *instance;
}

void FallowPlayer::Bind(Fields& fields) {
    FIELDS(fields, _lerp, _forwardDistance, _moveDistance, _downDistanceOnMove, _distanceSetter, _transformPosition,
           _playerPoint, _isPlaySound);
}

void FallowPlayer::Set(Ref<SceneObject> player) {
    _player = player;
    if (_isPlaySound)
        SoundManager::PlaySound(SoundType::DroneTakeOff);
}

void FallowPlayer::OnWake() {
    *instance = this;
    _camera = (Camera::Main() ? Camera::Main() : World::Find<Camera>())->Object();
    _joystick = World::Find<FloatingJoystick>(Search::IncludeInactive);
    // Flattened and normalised, so that the camera's pitch does not shorten the look-ahead. The
    // axes are read once; a later turn of the camera does not change them.
    _cameraRight = Normalized(WithY(_camera->Right(), 0));
    _cameraForward = Normalized(WithY(_camera->Forward(), 0));
    _distanceSetterPosition = _transformPosition->LocalPosition();
    _distanceSetterRotation = _transformPosition->LocalRotation();
    _startTime = Time::Now();
}

void FallowPlayer::OnEnable() {
    // Without a joystick the flag stays false, and the offset keeps its shortened length.
    if (!_joystick)
        return;
    Listen(_joystick->EventOnPointerDown, [this] { _isPlayerMoved = true; });
    Listen(_joystick->EventOnPointerUp, [this] { _isPlayerMoved = false; });
}

void FallowPlayer::OnPhysicsStep() {
    if (!_player)
        return;
    Follow();
    EaseOffset();
    _playerPoint->SetPosition(_player->Position());
}

void FallowPlayer::Follow() {
    const Vector2 stick = _joystick ? _joystick->Direction() : Vector2();
    // Within 7.5 m the factor is 1; at 15 m it is 2, and from 75 m on it stays at 10.
    const float hurry = Clamp(Distance(Position(), _player->Position()) / EasyLag, 1, MostHurry);
    const Vector3 goal = _player->Position() + (_cameraForward * stick.y + _cameraRight * stick.x) * _moveDistance +
                         _player->Forward() * _forwardDistance;
    // With _lerp at 2 and a step of 0.02 s, each step closes 4% of the gap, or 8% when the hurry
    // is 2.
    Object().SetPosition(Lerp(Position(), goal, hurry * _lerp * Time::PhysicsStep));
}

void FallowPlayer::EaseOffset() {
    const float share = _lerp * Time::PhysicsStep;
    // Only the rotation stops easing after the opening; the position below goes on for as long as
    // there is a player.
    if (Time::Now() - _startTime < OpeningTime)
        _distanceSetter->SetLocalRotation(Lerp(_distanceSetter->LocalRotation(), _distanceSetterRotation, share));
    const Vector3 offset = _distanceSetterPosition * (_isPlayerMoved ? 1 : _downDistanceOnMove);
    _distanceSetter->SetLocalPosition(Lerp(_distanceSetter->LocalPosition(), offset, share));
}

} // namespace game

#pragma once

#include "game/foundation/prelude.h"

namespace game {

class FloatingJoystick;

/// A level's camera rig. It glides after the hero, looking a little ahead, and draws back while the stick is held.
class FallowPlayer final : public Component {
public:
    /// The last one that has woken.
    static Ref<FallowPlayer> Instance();

    void Bind(Fields& fields) override;

    /// Follows that object from now on.
    void Set(Ref<SceneObject> player);
    /// Kept at the hero's feet, and never turned with it. Pick-ups fly here.
    Ref<SceneObject> PlayerPoint() const { return _playerPoint; }
    /// The child that carries the camera's offset.
    Ref<SceneObject> CameraPoint() const { return _distanceSetter; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void Follow();
    void EaseOffset();

    float _lerp = 0;                  ///< The share of its lag that it makes up in a second.
    float _forwardDistance = 0;       ///< Metres that it looks ahead of the hero's face.
    float _moveDistance = 0;          ///< Metres that it looks along the stick at full deflection.
    float _downDistanceOnMove = 0.7f; ///< The share of the offset that is left while the stick is not held.
    Ref<SceneObject> _distanceSetter;
    Ref<SceneObject> _transformPosition; ///< Its local pose is the one to which the offset eases.
    Ref<SceneObject> _playerPoint;
    bool _isPlaySound = true;

    Ref<SceneObject> _player;
    Ref<SceneObject> _camera;
    Ref<FloatingJoystick> _joystick;
    Vector3 _cameraRight;
    Vector3 _cameraForward;
    Vector3 _distanceSetterPosition;
    Quaternion _distanceSetterRotation;
    bool _isPlayerMoved = false;
    float _startTime = 0;
};

} // namespace game

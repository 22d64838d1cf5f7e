#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Camera;
class NavigationAgent;
class RigidBody;
} // namespace engine

namespace game {

class FloatingJoystick;

/// Walks a hero where the stick points, as seen through the camera, or after the hero before it. The hero faces its
/// target if it has one, and otherwise the way it goes. While this is disabled nothing moves or turns it.
class PlayerMovement final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Makes it follow that object instead of the stick.
    void Initialize(Ref<SceneObject> patentToMove) { _parentToMove = patentToMove; }
    /// What it faces, or nothing.
    void SetTarget(Ref<SceneObject> target) { _target = target; }
    void SetSpeed(float speed) { _speed = speed; }

    /// A factor on walking and turning; 1 is normal.
    float NormalizedSpeed() const { return _normalizedSpeed; }
    void SetNormalizedSpeed(float factor) { _normalizedSpeed = factor; }
    bool IsStaying() const { return _isStaying; }
    /// Whether the stick is held.
    bool IsControlled() const;
    Ref<RigidBody> PlayerRigidbody() const { return _playerRigidbody; }

    /// Where it will be in `time` seconds if it keeps going.
    Vector3 NextPosition(float time) const;
    /// Where the stick points on the ground, up to 1 long; the hero's forward while the stick is not held.
    Vector3 AimDirection() const;
    /// A move that keeps to walkable ground. The tween's target is the agent.
    Tween MoveTo(Vector3 endValue, float duration, bool snapping = false);

private:
    void OnWake() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    Vector3 OnGround(Vector2 stick) const;
    void MoveMainHero();
    void MoveToParentHero();
    void MoveThePlayer();
    void AnimateThePlayer();
    void RotateToPosition(Vector3 point);
    void SetStayingState(bool isStaying);

    float _runAnimationConst = 0.5f; ///< From metres a second to the animator's input values.
    Ref<NavigationAgent> _agent;
    Ref<Animator> _playerAnimator; ///< Without one the hero does not turn either.
    float _speed = 3.5f;           ///< Metres a second.

    Ref<RigidBody> _playerRigidbody;
    Ref<FloatingJoystick> _joystick;
    Ref<SceneObject> _target;
    Ref<Camera> _mainCamera;
    Vector3 _prevPosition;     ///< Before the last physics step.
    Vector3 _desiredDirection; ///< Up to 1 long.
    float _normalizedSpeed = 1;
    bool _isStaying = true;
    Ref<SceneObject> _parentToMove;
};

} // namespace game

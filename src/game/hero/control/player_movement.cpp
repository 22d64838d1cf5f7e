/*
 * Turns the stick, or the place of a leading hero, into a wanted direction every frame, and into
 * movement, animation and rotation in each physics step. MoveThePlayer saves the old position
 * before it moves; the animation and NextPosition both measure from that. Changes between standing
 * and moving are broadcast, and a repeating timer marks each second of standing.
 */
#include "game/hero/control/player_movement.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/foundation/events/combat_events.h"
#include "game/ui/widgets/floating_joystick.h"

namespace game {
namespace {

constexpr std::string_view StayTimer = "StayTimer"; ///< One for all heroes.
constexpr float DampTime = 0.3f;                    ///< Seconds.
constexpr float RotationSpeed = 10;                 ///< Radians a second.
constexpr float NominalStep = 0.017f;               ///< Seconds; the run animation is tuned to it.
constexpr float SquaredDeadZone = 0.01f;            ///< Beyond it the stick means full speed.
constexpr float SquaredStandingStep = 1e-4f;
constexpr float LeastTurningInput = 0.01f;
constexpr float FollowerGap = 1.5f; ///< Metres.

const AnimatorId InputHorizontal{"InputHorizontal"};
const AnimatorId InputVertical{"InputVertical"};
const AnimatorId InputMagnitude{"InputMagnitude"};

} // namespace

REGISTER_CLASS(PlayerMovement);

void PlayerMovement::Bind(Fields& fields) {
    FIELDS(fields, _runAnimationConst, _agent, _playerAnimator, _speed);
}

bool PlayerMovement::IsControlled() const {
    return _joystick && _joystick->IsDown();
}

Vector3 PlayerMovement::NextPosition(float time) const {
    // While time stands still there is no speed to measure, and the division below would be by
    // zero.
    if (Time::Delta() <= 0)
        return Position();
    // Carries the last movement forward, capped at full speed: 0.1 m in a 0.02 s frame over 0.5 s
    // gives 2.5 m, but at a top speed of 4 m/s only 2 m are allowed.
    const Vector3 way = (Position() - _prevPosition) * (time / Time::Delta());
    return Position() + ClampLength(way, _speed * _normalizedSpeed * time);
}

Vector3 PlayerMovement::AimDirection() const {
    return IsControlled() ? OnGround(_joystick->Direction()) : Object().Forward();
}

Tween PlayerMovement::MoveTo(Vector3 endValue, float duration, bool snapping) {
    // A local copy lets the lambdas hold the agent without holding this component.
    const Ref<NavigationAgent> agent = _agent;
    const auto move = [agent, snapping](Vector3 point) {
        // The agent takes an offset, so each step is measured from where it really stands, not
        // from the tween's previous point. Snapping rounds to whole metres, with halves going to
        // the even one: 2.5 becomes 2.
        agent->Move((snapping ? glm::roundEven(point) : point) - agent->Position());
    };
    return Tweens::To(agent, [agent] { return agent->Position(); }, move, endValue, duration);
}

void PlayerMovement::OnWake() {
    _mainCamera = Camera::Main();
    _playerRigidbody = GetComponent<RigidBody>();
    _joystick = World::Find<FloatingJoystick>(Search::IncludeInactive);
    // Otherwise a first NextPosition would measure the movement from the origin.
    _prevPosition = Position();
}

void PlayerMovement::OnFrame() {
    if (_parentToMove)
        MoveToParentHero();
    else
        MoveMainHero();
}

void PlayerMovement::OnPhysicsStep() {
    MoveThePlayer();
    if (_playerAnimator)
        AnimateThePlayer();
}

Vector3 PlayerMovement::OnGround(Vector2 stick) const {
    const SceneObject& camera = _mainCamera->Object();
    // Each axis is normalised after flattening, so a camera that looks steeply down does not slow
    // the forward direction.
    return Normalized(WithY(camera.Forward(), 0)) * stick.y + Normalized(WithY(camera.Right(), 0)) * stick.x;
}

void PlayerMovement::MoveMainHero() {
    if (!_joystick)
        return;
    const Vector2 stick = _joystick->Direction();
    // A stick pushed to 0.2 has a squared length of 0.04 and gives full speed; at 0.05 it stays as
    // it is and gives a twentieth.
    _desiredDirection = OnGround(SquaredLength(stick) > SquaredDeadZone ? Normalized(stick) : stick);
}

void PlayerMovement::MoveToParentHero() {
    const Vector3 toLeader = _parentToMove->Position() - Position();
    // At 4 m from the leader the remaining 2.5 m are cut to 1, full speed; at 2 m the follower
    // goes at half speed, and at 1 m it backs away at half speed.
    _desiredDirection = ClampLength(toLeader - Normalized(toLeader) * FollowerGap, 1);
}

void PlayerMovement::MoveThePlayer() {
    _prevPosition = Position();
    const Vector3 step = WithY(_desiredDirection, 0) * (_speed * _normalizedSpeed * Time::PhysicsStep);
    _agent->Move(step);
    // Judged by the step asked for, not the one achieved: a hero pushing against a wall is not
    // staying. The limit is 1 cm a step.
    SetStayingState(SquaredLength(step) < SquaredStandingStep);
}

void PlayerMovement::AnimateThePlayer() {
    const Vector3 input = (Position() - _prevPosition) / NominalStep * _runAnimationConst;
    _playerAnimator->SetFloat(InputMagnitude, Length(input), DampTime, Time::PhysicsStep);
    // Splitting the movement along the hero's own axes lets it sidestep or walk backwards while it
    // faces a target.
    _playerAnimator->SetFloat(InputHorizontal, Dot(input, Object().Right()), DampTime, Time::PhysicsStep);
    _playerAnimator->SetFloat(InputVertical, Dot(input, Object().Forward()), DampTime, Time::PhysicsStep);

    // A target outranks the direction of travel.
    if (_target)
        RotateToPosition(_target->Position());
    else if (Length(input) > LeastTurningInput)
        RotateToPosition(Position() + input);
}

void PlayerMovement::RotateToPosition(Vector3 point) {
    const Vector3 direction = Normalized(WithY(point - Position(), 0));
    // Standing on the point leaves no direction to turn to.
    if (direction == Vector::Zero)
        return;
    // At normal speed and a 0.02 s step this is 0.2 radians, about 11.5 degrees.
    const float maxAngle = _normalizedSpeed * RotationSpeed * Time::PhysicsStep * DegreesPerRadian;
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(direction), maxAngle));
}

void PlayerMovement::SetStayingState(bool isStaying) {
    // This is called in every physics step; without the check the timer would restart each time
    // and never reach its second.
    if (_isStaying == isStaying)
        return;
    _isStaying = isStaying;
    // Ends the ticks when the hero sets off, and makes room for a fresh timer when it stops.
    Tweens::Kill(StayTimer);
    Broadcast(EventStayStateChanged{.IsStaying = isStaying});
    if (isStaying)
        Tweens::Delayed(1, {this, [] { Broadcast(EventStaySecond{}); }}).SetLoops(Tween::Endless).SetId(StayTimer);
}

} // namespace game

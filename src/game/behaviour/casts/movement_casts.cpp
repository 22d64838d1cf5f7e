/*
 * Moves or turns an enemy a little on each Execute for as long as the timed cast runs. OnEnter
 * fixes what must not change on the way, such as the push direction or the turning angle, so it
 * has to run before the first Execute. Steps are scaled by the frame time, which keeps the speed
 * independent of the frame rate.
 */
#include "game/behaviour/casts/movement_casts.h"

#include "engine/navigation/navigation_agent.h"
#include "game/hero/player_controller.h"

namespace game {

void MoveDirection::OnEnter() {
    TimedCast::OnEnter();
    NavigationAgent& agent = *Target->Agent();
    // Speed and enabled flag are saved before the agent is switched on, because OnExit puts both
    // back.
    _agentSpeed = agent.Speed();
    _agentState = agent.IsEnabled();
    agent.SetEnabled(true);
    if (_up <= 0)
        return;

    const Ref<SceneObject> model = Target->Model();
    // Ends an earlier hop first, or two tweens would fight over the model's height.
    Tweens::Kill(model);
    Tweens::Sequence(model)
        .Append(Tweens::LocalMoveY(model, _up, _time / 2).SetEase(Ease::OutQuad))
        .Append(Tweens::LocalMoveY(model, 0, _time / 2).SetEase(Ease::InQuad))
        .SetId(model);
}

void MoveDirection::OnExit() {
    Target->Agent()->SetEnabled(_agentState);
    Target->Agent()->SetSpeed(_agentSpeed);
}

bool MoveDirection::Execute() {
    Target->Agent()->Move(_speed * Time::Delta());
    return TimedCast::Execute();
}

void MoveBackCast::OnEnter() {
    TimedCast::OnEnter();
    // Taken once, so the push stays straight even if the hero moves.
    _vector = Normalized(Target->Agent()->Position() - PlayerController::Instance()->Position());
}

bool MoveBackCast::Execute() {
    const Vector3 step = _vector * _distance() * Time::Delta();
    if (NavigationAgent& agent = *Target->Agent(); agent.IsEnabled())
        agent.Move(step);
    else
        agent.Object().SetPosition(agent.Position() + step);
    return TimedCast::Execute();
}

void RotateToPoint::OnEnter() {
    TimedCast::OnEnter();
    const Vector3 toPoint = _point - Target->Transform()->Position();
    // Facing 60 degrees off the point with 2 seconds to turn gives 30 degrees a second. With
    // _byBack the angle is 120 and the rate 60, yet Execute still turns the face to the point.
    _angle = Angle(Target->Transform()->Forward(), _byBack ? -toPoint : toPoint);
}

bool RotateToPoint::Execute() {
    SceneObject& body = *Target->Transform();
    body.SetRotation(
        RotateTowards(body.Rotation(), LookRotation(_point - body.Position()), _angle / _time * Time::Delta()));
    return TimedCast::Execute();
}

} // namespace game

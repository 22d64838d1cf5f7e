/*
 * Gives a friendly unit two ordinary states, a half-second wait and a walk that follows
 * `_movePoint`. Urgent states are set from outside, and `OnDeath`, exposed for content to bind,
 * clears them.
 */
#include "game/level/game_unit.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "game/behaviour/states/movement_states.h"
#include "game/foundation/components/animation_events.h"
#include "game/hero/health/health_bar.h"

namespace game {

REGISTER_CLASS(GameUnit);

namespace {

constexpr float IdleTime = 0.5f;
constexpr float FollowDistance = 1.5f;

} // namespace

void GameUnit::Bind(Fields& fields) {
    FIELDS(fields, _animationEvents, _healthBar, _animator, _agent, _movePoint, _target);
    METHOD(fields, OnDeath);
}

void GameUnit::OnWake() {
    StateMachine.AddStates({WaitState(IdleTime), FriendMoveState(this, _movePoint, FollowDistance)});
}

} // namespace game

#pragma once

#include "game/behaviour/line_state_machine.h"

namespace game {

class AnimationEvents;

/// A friendly unit that walks a little way behind a point, or behind the hero.
class GameUnit final : public Component, public IGameUnit {
public:
    void Bind(Fields& fields) override;

    Ref<NavigationAgent> Agent() const override { return _agent; }
    Ref<engine::Animator> Animator() const override { return _animator; }
    Ref<game::HealthBar> HealthBar() const override { return _healthBar; }
    Ref<SceneObject> Transform() const override { return Object(); }
    void SetUrgentState(LineState state) override { StateMachine.SetUrgentState(std::move(state)); }

    /// Content binds this to the death of its health bar.
    void OnDeath(int /*amount*/) { StateMachine.ClearUrgentStates(); }

    LineStateMachine StateMachine;

private:
    void OnWake() override;
    void OnFrame() override { StateMachine.Tick(); }

    Ref<AnimationEvents> _animationEvents;
    Ref<game::HealthBar> _healthBar;
    Ref<engine::Animator> _animator;
    Ref<NavigationAgent> _agent;
    Ref<SceneObject> _movePoint; ///< Empty for the leading hero.
    Ref<SceneObject> _target;    ///< For scene data; the unit itself goes by `_movePoint`.
};

} // namespace game

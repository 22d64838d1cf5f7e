#pragma once

#include "game/behaviour/commands/combinators.h"
#include "game/foundation/delegates.h"

namespace game {

class AnimationEvents;

/// Finishes once more than `time` seconds of game time have passed since its entry.
class Wait final : public BaseLineCommand {
public:
    explicit Wait(float time) : _time(time) {}

    void OnEnter() override { _startTime = Time::Now(); }
    bool Execute() override { return _startTime + _time < Time::Now(); }

private:
    float _time;
    float _startTime = 0;
};

/// A wait that counts its remaining seconds down as floating text.
class WaitCounter final : public BaseLineCommand {
public:
    WaitCounter(Delegates::GetVector position, float duration) : _position(std::move(position)), _duration(duration) {}

    void OnEnter() override;
    bool Execute() override;

private:
    Delegates::GetVector _position;
    float _duration;
    float _startTime = 0;
    float _nextSecondTime = 0;
};

/// Finishes when the animator is nearly through whatever it is playing.
class WaitEndCurrentAnimation final : public BaseLineCommand {
public:
    explicit WaitEndCurrentAnimation(Ref<Animator> animator) : _animator(animator) {}

    bool Execute() override;

private:
    Ref<Animator> _animator;
};

/// The same for a clip that has only just been asked for: it first lets the cross-fade pass.
class WaitEndCurrentAnimationFromStart final : public ILineCommand {
public:
    static constexpr float AnimationTransitionDuration = 0.25f;

    explicit WaitEndCurrentAnimationFromStart(Ref<Animator> animator,
                                              float transitionDuration = AnimationTransitionDuration)
        : _command(Wait(transitionDuration), WaitEndCurrentAnimation(animator)) {}

    void OnEnter() override { _command.OnEnter(); }
    void OnExit() override { _command.OnExit(); }
    bool Execute() override { return _command.Execute(); }

private:
    ExecuteInLine _command;
};

/// Finishes when an event is raised after its entry.
class WaitForEvent : public ILineCommand, public Trackable {
public:
    void OnEnter() override;
    void OnExit() override;
    bool Execute() override { return _isEventCalled; }

protected:
    explicit WaitForEvent(Event<>& event) : _event(event) {}

private:
    void OnEvent() { _isEventCalled = true; }

    Ref<Event<>> _event;
    bool _isEventCalled = false;
};

/// Waits for a clip's "OnEvent": the moment at which an attack strikes.
class WaitEventCallback final : public WaitForEvent {
public:
    explicit WaitEventCallback(Ref<AnimationEvents> animationEvents);
};

/// Waits for a clip's "OnEnded".
class WaitEndCallback final : public WaitForEvent {
public:
    explicit WaitEndCallback(Ref<AnimationEvents> animationEvents);
};

} // namespace game

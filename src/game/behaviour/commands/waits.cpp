/*
 * Steps that hold a sequence until a time, an animation or an event is reached; the event waits
 * subscribe on entry and unsubscribe on exit, so the two calls must be paired.
 */
#include "game/behaviour/commands/waits.h"

#include "engine/animation/animator.h"
#include "game/foundation/components/animation_events.h"
#include "game/hero/effects/damage_shower.h"

namespace game {

void WaitCounter::OnEnter() {
    _startTime = Time::Now();
    _nextSecondTime = _startTime + 1;
}

bool WaitCounter::Execute() {
    const float now = Time::Now();
    if (now > _nextSecondTime) {
        _nextSecondTime = now + 1;
        // Elapsed time is rounded to whole seconds first: with a duration of 5, the text at 1.02
        // seconds reads 4.
        const int left = RoundToInt(_duration - static_cast<float>(RoundToInt(now - _startTime)));
        DamageShower::Instance()->ShowText(DamageType::Default, _position(), fmt::format("{0} sec", left));
    }
    return _startTime + _duration < now;
}

bool WaitEndCurrentAnimation::Execute() {
    constexpr float NearlyThrough = 0.95f;
    // The animator of a ragdoll is off, and would never get there.
    return !_animator->IsEnabled() || _animator->CurrentState().NormalizedTime >= NearlyThrough;
}

void WaitForEvent::OnEnter() {
    // Cleared so that an event from an earlier run does not finish this one.
    _isEventCalled = false;
    _event->Add(this, &WaitForEvent::OnEvent);
}

void WaitForEvent::OnExit() {
    // The event may no longer exist at exit, and then there is nothing to unsubscribe from.
    if (_event)
        _event->RemoveAll(this);
}

WaitEventCallback::WaitEventCallback(Ref<AnimationEvents> animationEvents)
    : WaitForEvent(animationEvents->EventCallBack) {}

WaitEndCallback::WaitEndCallback(Ref<AnimationEvents> animationEvents)
    : WaitForEvent(animationEvents->EventAnimationEnded) {}

} // namespace game

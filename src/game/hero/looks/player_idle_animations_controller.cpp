/*
 * Plays idle clips as routines. Each play asks the rig off, raises the animator's "Idle" flag,
 * waits until the clip is almost over or has been left, and then gives the rig back. On enabling,
 * the component greets with clip 0, cycles through the others with random pauses, or waits for a
 * call from outside.
 */
#include "game/hero/looks/player_idle_animations_controller.h"

#include "engine/animation/animator.h"
#include "game/hero/looks/rig_controller.h"

namespace game {
namespace {

// Seconds of game time.
constexpr float ShortestPause = 5;
constexpr float LongestPause = 10;
constexpr float RigReturnDelay = 0.5f;

// The share of a clip's length at which it counts as finished.
constexpr float ClipEnd = 0.99f;

const AnimatorId RandomHash{"Random"};
const AnimatorId IdleHash{"Idle"};

} // namespace

REGISTER_CLASS(PlayerIdleAnimationsController);

void PlayerIdleAnimationsController::Bind(Fields& fields) {
    FIELDS(fields, _animator, _animationsCount, _playOnEnable, _playWaveAnimation, _transitioTime, _startAnimationDelay,
           _rigController);
    METHOD(fields, PlayRandomAnimationsCircle);
    METHOD(fields, PlayRandomIdleAnimation);
    METHOD(fields, PlayIdleAnimation);
    METHOD(fields, StopIdleAnimations);
}

void PlayerIdleAnimationsController::PlayRandomAnimationsCircle() {
    StartRoutine(Cycle());
}

void PlayerIdleAnimationsController::PlayRandomIdleAnimation() {
    PlayIdleAnimation(Random::Cosmetic().Range(0, _animationsCount));
}

void PlayerIdleAnimationsController::PlayIdleAnimation(int randomAnimation) {
    // An index past the end plays the last clip: with 3 animations, 7 becomes 2.
    StartRoutine(Play(std::min(randomAnimation, _animationsCount - 1)));
}

void PlayerIdleAnimationsController::OnEnable() {
    if (_playWaveAnimation)
        StartRoutine(Greet());
    else if (_playOnEnable)
        PlayRandomAnimationsCircle();
}

Routine PlayerIdleAnimationsController::Greet() {
    co_await Seconds(_startAnimationDelay);
    co_await Play(0);
}

Routine PlayerIdleAnimationsController::Cycle() {
    // Wraps to 1 and not to 0, which is the greeting: with 3 animations the order is 1, 2, 1, 2.
    for (int index = 1;; index = index + 1 < _animationsCount ? index + 1 : 1) {
        co_await Seconds(Random::Cosmetic().Range(ShortestPause, LongestPause));
        co_await Play(index);
    }
}

Routine PlayerIdleAnimationsController::Play(int index) {
    _rigController->DisableRig();
    _animator->SetBool(IdleHash, true);
    // Spreads the clips evenly from 0 to 1: with 3 animations, indexes 0, 1 and 2 give 0, 0.5 and
    // 1.
    _animator->SetFloat(RandomHash,
                        InverseLerp(0, static_cast<float>(_animationsCount - 1), static_cast<float>(index)));
    co_await Seconds(_transitioTime);
    // Read only after the transition time, since until then the animator may still report the
    // state that it is leaving. The wait below also ends when the state changes, so an interrupted
    // idle does not hold the rig off for good.
    const AnimatorId idle = _animator->CurrentState().Name;
    co_await While([this, idle] {
        const AnimatorStateInfo state = _animator->CurrentState();
        return state.Name == idle && state.NormalizedTime < ClipEnd;
    });
    _animator->SetBool(IdleHash, false);
    co_await Seconds(RigReturnDelay);
    _rigController->EnableRig();
}

} // namespace game

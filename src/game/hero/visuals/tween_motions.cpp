/*
 * Moves objects by tweens in local space: one component loops between two poses while enabled, the
 * other makes a single delayed move and raises an event at its end. The loop saves its pose on
 * waking and restores it before starting and after stopping, so repeated enabling does not shift
 * it.
 */
#include "game/hero/visuals/tween_motions.h"

namespace game {

REGISTER_CLASS(TweenLoopAnimation);
REGISTER_CLASS(TweenMover);

void TweenLoopAnimation::Bind(Fields& fields) {
    FIELDS(fields, _duration, _endRotation, _ease, _endPosition);
}

void TweenLoopAnimation::OnWake() {
    _startPosition = Object().LocalPosition();
    _startRotation = EulerAngles(Object().LocalRotation());
}

void TweenLoopAnimation::OnEnable() {
    Restore();
    // With a duration of 2 s the sway takes 2 to 4 s each way, drawn anew at each enabling.
    const float swayTime = Random::Cosmetic().Range(_duration, 2 * _duration);
    for (const Tween& tween : {Tweens::LocalMove(Object(), _endPosition, _duration),
                               Tweens::LocalRotate(Object(), Euler(_endRotation), swayTime)})
        tween.SetEase(_ease).SetLoops(Tween::Endless, LoopType::Yoyo);
}

void TweenLoopAnimation::OnDisable() {
    // Killed before the pose is restored, or a running tween could overwrite it.
    Tweens::Kill(Object());
    Restore();
}

void TweenLoopAnimation::Restore() {
    Object().SetLocalPosition(_startPosition);
    Object().SetLocalRotation(Euler(_startRotation));
}

void TweenMover::Bind(Fields& fields) {
    FIELDS(fields, _target, _endPosition, _duration, _delay, _ease, _isPlayOnEnable, _onComplete);
    METHOD(fields, PlayTween);
}

void TweenMover::PlayTween() {
    Tweens::LocalMove(_target, _endPosition, _duration).SetDelay(_delay).SetEase(_ease).OnComplete({this, [this] {
                                                                                                        _onComplete
                                                                                                            .Raise();
                                                                                                    }});
}

void TweenMover::OnEnable() {
    // With the flag off, the move waits for a call of PlayTween, which is also bound by name.
    if (_isPlayOnEnable)
        PlayTween();
}

} // namespace game

/*
 * Delayed and repeating actions, run by routines or by a tween that starts on activation.
 */
#include "game/foundation/components/timed_behaviours.h"

namespace game {

REGISTER_CLASS(DisableAfterTime);
REGISTER_CLASS(DoWithDelay);
REGISTER_CLASS(OnOffWithInterval);

void DisableAfterTime::Bind(Fields& fields) {
    FIELDS(fields, _time);
}

Routine DisableAfterTime::ReturnLater() {
    co_await Seconds(_time);
    ReturnToPool();
}

void DoWithDelay::Bind(Fields& fields) {
    FIELDS(fields, _time, _callBack, _isAutoStart);
    METHOD(fields, Do);
}

void DoWithDelay::OnEnable() {
    if (_isAutoStart)
        Do();
}

Routine DoWithDelay::RaiseLater() {
    // Each call of `Do` has its own wait. With a `_time` of 3, calls at 0 and 1 seconds raise the
    // event at 3 and 4.
    co_await Seconds(_time);
    _callBack.Raise();
}

void OnOffWithInterval::Bind(Fields& fields) {
    FIELDS(fields, _interval, _gameObject);
}

void OnOffWithInterval::OnEnable() {
    // The id is what lets `OnDisable` find and kill this endless tween.
    Tweens::Delayed(_interval, {this, &OnOffWithInterval::Toggle}).SetLoops(Tween::Endless).SetId(this);
}

} // namespace game

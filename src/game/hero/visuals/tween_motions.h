#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Bobs and sways its object between its authored pose and another, for as long as it is enabled.
class TweenLoopAnimation final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Restore();

    float _duration = 0; ///< Seconds one way. The sway takes up to twice as long, so that the two drift apart.
    Vector3 _endRotation;
    Ease _ease = Ease::InOutSine;
    Vector3 _endPosition;
    Vector3 _startPosition;
    Vector3 _startRotation;
};

/// Moves an object to a local position after a delay.
class TweenMover final : public Component {
public:
    void Bind(Fields& fields) override;

    void PlayTween();

private:
    void OnEnable() override;

    Ref<SceneObject> _target;
    Vector3 _endPosition;
    float _duration = 1; ///< Seconds of game time.
    float _delay = 0.5f;
    Ease _ease = Ease::InOutSine;
    bool _isPlayOnEnable = false;
    BoundEvent<> _onComplete;
};

} // namespace game

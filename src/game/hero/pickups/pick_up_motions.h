#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Holds another component back for a moment each time this one is enabled.
class EnableWithDelay final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override { StartRoutine(HoldBack()); }
    Routine HoldBack();

    Ref<Component> _component;
    float _delay = 0.5f; ///< Seconds of game time.
};

/// Turns an object any way round, once.
class RandomRotation final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    Ref<SceneObject> _transform; ///< Its own object by default.
};

/// Spins an object about its up axis, from a random start.
class Rotator final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Tweens::Kill(_toRotate); }

    Ref<SceneObject> _toRotate;
    float _rotateCircleTime = 0; ///< Seconds a turn.
};

} // namespace game

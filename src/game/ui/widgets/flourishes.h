#pragma once

#include "game/foundation/prelude.h"

// Motion that only decorates. It runs on unscaled time and without tweens, so neither a pause nor the end of a level
// leaves an object half way.
namespace game {

/// Springs its object up to full size at each activation.
class PopIn final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override { StartRoutine(Grow()); }
    Routine Grow();

    float _delay = 0;        ///< Seconds.
    float _duration = 0.35f; ///< Seconds.
    float _from = 0;         ///< The scale that it starts at.
};

/// Turns its object in the plane of the screen.
class Twirl final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnFrame() override;

    float _speed = -20; ///< Degrees a second.
};

/// Lets its object swell and shrink.
class Throb final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnFrame() override;

    float _amount = 0.05f; ///< The share of its size, either way.
    float _period = 1.2f;  ///< Seconds.
};

} // namespace game

#pragma once

#include "game/foundation/components/initialization_waiter.h"
#include "game/hero/health/health_bar.h"

namespace engine {
class Renderer;
}

namespace game {

/// At its owner's death, sets its object to the opposite of how it was made.
class OnDeathEnableController final : public QuitMonoChecker, public IOnDeath {
public:
    void OnDeath(DamageType) override { Object().SetActive(!_startState); }

private:
    void OnWake() override { _startState = Object().IsActive(); }
    void Disabled() override {}

    bool _startState = false;
};

/// Runs one number of a renderer's material from one value to another.
class RendererShaderParameterChanger final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Starts afresh.
    void Play();

private:
    void OnEnable() override;

    std::string _parameterName = "_Offset";
    float _from = 0;
    float _to = 0;
    float _duration = 1; ///< Seconds of game time.
    Ease _ease = Ease::Linear;
    bool _loop = false;
    bool _playOnEnable = true;
    Ref<Renderer> _renderer; ///< By default the one on its object.
};

/// When told to, turns about the vertical to where the camera is.
class RotateToCamera final : public Component {
public:
    void Bind(Fields& fields) override;

    void Execute();
};

/// Turns once, at its start, against the way the camera looks over the ground.
class RotateTowardsCamera final : public Component {
    void OnStart() override;
};

} // namespace game

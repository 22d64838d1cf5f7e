#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class RigController;

/// Keeps a hero that stands about alive: it waves in greeting (idle 0), or fidgets every few seconds (the others).
class PlayerIdleAnimationsController final : public Component {
public:
    void Bind(Fields& fields) override;

    void PlayRandomAnimationsCircle();
    void PlayRandomIdleAnimation();
    void PlayIdleAnimation(int randomAnimation);
    void StopIdleAnimations() { StopAllRoutines(); }

private:
    void OnEnable() override;
    void OnDisable() override { StopIdleAnimations(); }
    Routine Greet();
    Routine Cycle();
    Routine Play(int index);

    Ref<Animator> _animator;
    int _animationsCount = 3;
    bool _playOnEnable = false;
    bool _playWaveAnimation = false; ///< In place of `_playOnEnable`.
    float _transitioTime = 0.7f;     ///< Seconds after which the animator is surely in the idle's state.
    float _startAnimationDelay = 0.5f;
    Ref<RigController> _rigController;
};

} // namespace game

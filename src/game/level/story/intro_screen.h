#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace game {

class AnimationEvents;

/// Plays the story of the first launch, and opens the first map when it ends or is skipped.
class IntroScreen final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnSkip();
    void OnStoryEnded();

    Ref<AnimationEvents> _animationEvents;
    Ref<Button> _skipButton;
    float _startTime = 0;
};

} // namespace game

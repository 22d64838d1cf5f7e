#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class AnimatorController;
class NavigationAgent;
} // namespace engine

namespace game {

class HealthBar;

/// A wounded survivor who calls out until the hero comes close, and then gets up healed.
class CallToHelp final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(Call()); }
    Routine Call();
    Routine WaitToBeHealed();
    bool IsHeroClose() const;

    float _distanceToShutUp = 4;
    float _callTime = 2; ///< Seconds between calls.
    std::string _text = "HELP!";
    Ref<HealthBar> _healthBar;
    bool _isShowHealth = true;
    bool _isShowBlood = true;
    Ref<NavigationAgent> _agent;
    Ref<Animator> _animator;
    float _fallowSpeed = 4;
    Asset<AnimatorController> _healedController;
};

} // namespace game

#pragma once

#include "game/foundation/components/initialization_waiter.h"

namespace engine {
class Animator;
}

namespace game {

/// Relays the events of a hero's clips.
class PlayerAnimatorEvents final : public Component {
public:
    void Bind(Fields& fields) override;

    void FireBullet() { EventFire.Raise(); }
    void GunChanged() { EventGunChanged.Raise(); }
    void OnStep(int rigth) { EventStep.Raise(rigth); }

    Event<> EventFire;
    /// 1 for the right foot, -1 for the left.
    Event<int> EventStep;
    Event<> EventGunChanged;
};

/// Gives a hero's animator the clips that suit the gun in its hand.
class AnimatorChecker final : public QuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    void Initialize(HeroId heroId);
    void OnGunUpdate(GunId gunId);

private:
    void OnEnable() override;
    void Disabled() override { StopListening(); }

    Ref<Animator> _animator;
    HeroId _heroId{};
};

/// Marks the menu's hero. The menu itself fits it out, whenever the guns change.
class MainMenuHeroInitializer final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    Ref<AnimatorChecker> _animatorChecker;
};

/// Raises a little dust at each footfall.
class GroundStepsMaker final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStep(int side);

    EffectTypeId _effectTypeId = EffectTypeId::GroundStep;
    Ref<PlayerAnimatorEvents> _playerAnimatorEvents;
    float _rightDistance = 0.1f; ///< Metres from the middle to a foot.
};

} // namespace game

#pragma once

#include "engine/ui/label.h"
#include "game/foundation/components/initialization_waiter.h"

namespace game {

class AnimatorChecker;
class GunPoint;
class RigController;

/// Shows the hero's health, and the damage a second of the gun in hand without its reloads.
class HpDpsShower final : public QuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    void UpdateView();

private:
    void OnEnable() override;
    void Disabled() override { StopListening(); }

    Ref<Label> _hp;
    Ref<Label> _dps;
};

/// Keeps the first carried gun in the hands of the menu's hero.
class GunDataChangeListener final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

    void OnGunDataChanged();

private:
    void Enabled() override;
    void Started() override { StartTask(FitOut()); }
    Routine FitOut();

    Ref<RigController> _rigController;
    Ref<AnimatorChecker> _animatorChecker;
    Ref<GunPoint> _gunPoint;
    bool _isFittedOut = false;
};

} // namespace game

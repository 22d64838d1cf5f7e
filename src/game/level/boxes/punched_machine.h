#pragma once

#include "game/level/boxes/payout.h"

namespace engine {
class Animator;
}

namespace game {

class PlayerController;
class ProgressTool;

/// The part of a component that pays out when the hero punches it, and then recharges. Times are seconds of game time.
class PunchedMachine {
protected:
    void BindMachine(Fields& fields);
    void FindAnimator(const SceneObject& machine);

    /// Takes the leading hero's control, has it strike the machine, throws a payout and gives the control back.
    Routine Punch(Ref<SceneObject> machine);
    /// Shows the bar while it fills.
    void Recharge(Action<> onRecharged);
    void HideBar();
    /// For when the machine's routines are stopped: lets go of the hero, and drops the recharge.
    void Interrupt();

    Ref<SceneObject> _enableOnActive; ///< Shown while it can be used.

private:
    void PullHero(Vector3 machine) const;
    void ReleaseHero();

    float _correctionTime = 0.1f; ///< For the hero to turn and slide into place.
    float _yOffset = 0.5f;        ///< Metres up to where the pick-ups appear.
    float _coodown = 4;
    Ref<Animator> _animator; ///< By default the first below the machine.
    Ref<ProgressTool> _progressTool;
    std::vector<ListOfPickUps> _randomPickUps;
    Ref<PlayerController> _puncher; ///< The hero, while it has no control.
};

} // namespace game

#pragma once

#include "game/foundation/components/initialization_waiter.h"

// The companions of the button that opens the tasks menu.
namespace game {

/// Shows a badge while a task's prize or the key chest is waiting.
class PrizeAttentionIndicator final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;
    void Refresh();

    Ref<SceneObject> _attentionIndicator;
};

/// Hides the button until the player has got somewhere in the third day of the first map.
class QuestButtonAbTestChecker final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override { _button->SetActive(false); }
    void Started() override;

    Ref<SceneObject> _button; ///< Not the object that holds this component.
};

} // namespace game

#pragma once

#include "engine/ui/button.h"
#include "game/foundation/prelude.h"

namespace game {

/// Darkens the screen but for one control, and points at it. The tap does not reach the control: the close action
/// stands in for it. Hiding the popup from outside abandons that action.
class PopupTutorial final : public Component {
public:
    static constexpr float Patience = 10; ///< Seconds of game time after which it acts by itself.

    void Bind(Fields& fields) override;

    /// Shows the popup; ignored while it is shown already.
    void Set(Ref<SceneObject> target, Action<> onClose);

private:
    Routine Highlight(Action<> onClose);
    void PlaceOverTarget(Element& element) const;
    /// The time is skipped if the target turns out to be hidden.
    Routine WaitTime(float time, Action<> callback);

    Ref<Element> _mask;
    Ref<Element> _buttonRect;
    Ref<Button> _maskButton;
    Ref<SceneObject> _target;
};

} // namespace game

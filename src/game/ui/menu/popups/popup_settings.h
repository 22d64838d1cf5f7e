#pragma once

#include "engine/ui/button.h"
#include "game/foundation/prelude.h"

namespace game {

/// The window round the settings controls, each of which looks after itself.
class PopupSettings final : public Component {
public:
    void Bind(Fields& fields) override;

    /// `onClose` runs when the player closes the window, but not when something else hides it.
    void Show(Action<> onClose = nullptr);
    void OnCloseButtonClick();

private:
    void OnEnable() override;

    Ref<Button> _closeButton;
    Ref<Button> _overlayButton;
    Action<> _onClose;
};

} // namespace game

/*
 * Opens the settings window and closes it from either of two buttons through one handler, which
 * hides the window before it runs the close action given to Show.
 */
#include "game/ui/menu/popups/popup_settings.h"

namespace game {

REGISTER_CLASS(PopupSettings);

void PopupSettings::Bind(Fields& fields) {
    FIELDS(fields, _closeButton, _overlayButton);
}

void PopupSettings::Show(Action<> onClose) {
    _onClose = std::move(onClose);
    Object().SetActive(true);
}

void PopupSettings::OnEnable() {
    Listen(_closeButton->Clicked, &PopupSettings::OnCloseButtonClick);
    Listen(_overlayButton->Clicked, &PopupSettings::OnCloseButtonClick);
}

void PopupSettings::OnCloseButtonClick() {
    Object().SetActive(false);
    _onClose();
}

} // namespace game

/*
 * Swaps a tab between two looks, and passes its button's click on as OnTap with the tab itself as
 * the argument.
 */
#include "game/ui/menu/screens/screen_button.h"

namespace game {

REGISTER_CLASS(ScreenButton);

void ScreenButton::Bind(Fields& fields) {
    FIELDS(fields, _button, _selected, _unSelected, _current, _icon);
}

void ScreenButton::OnEnable() {
    Listen(_button->Clicked, [this] { OnTap.Raise(*this); });
}

void ScreenButton::Enable(bool isEnable) {
    _unSelected->Object().SetActive(isEnable);
    _selected->Object().SetActive(!isEnable);
    // Sized by the same choice as the two lines above, so it fits the visible look.
    _current->SetSize((isEnable ? _unSelected : _selected)->Size());
}

void ScreenButton::Lock(bool isLock) {
    const float brightness = isLock ? 0.5f : 1;
    _icon->SetColor({brightness, brightness, brightness, 1});
}

} // namespace game

/*
 * Finds the Button on its own object on waking, listens to it on being enabled, and shows the
 * kit's settings panel at a click.
 */
#include "game/services/data_privacy_button.h"

#include "game/services/loomkit/panels/setting_manager.h"
#include "game/services/loomkit/vx_manager.h"

namespace game {

REGISTER_CLASS(DataPrivacyButton);

void DataPrivacyButton::OnWake() {
    _button = GetComponent<Button>();
}

void DataPrivacyButton::OnEnable() {
    Listen(_button->Clicked, &DataPrivacyButton::OnClick);
}

void DataPrivacyButton::OnClick() {
    Loomkit::Hub().settingManager->Show();
}

} // namespace game

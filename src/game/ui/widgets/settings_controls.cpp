/*
 * Connects the controls of the settings to the player's record. A click on quality or vibration
 * writes the choice to the record and then refreshes the buttons, so that the choice in force
 * cannot be clicked again. The cloud button instead starts a check of the saves and reports its
 * outcome as a hint.
 */
#include "game/ui/widgets/settings_controls.h"

#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/services/loomkit/panels/setting_manager.h"
#include "game/services/social/social_data_manager.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/services.h"

namespace game {

REGISTER_CLASS(QualityMenu);
REGISTER_CLASS(VibrationSettings);
REGISTER_CLASS(SyncCloudButton);
REGISTER_CLASS(VexVersionText);

void QualityMenu::Bind(Fields& fields) {
    FIELDS(fields, _nextButton, _previousButton, _qualityText, _qualityKey);
}

void QualityMenu::OnEnable() {
    Listen(_nextButton->Clicked, [this] { SetQuality(QualityId::High); });
    Listen(_previousButton->Clicked, [this] { SetQuality(QualityId::Low); });
    Listen(LocalizationManager::LocalizationChanged(), &QualityMenu::UpdateText);
    // Both updates below draw from _qualityId, so it has to be read from the record first.
    _qualityId = Data().PlayerDataManager().QualityId();
    UpdateText();
    UpdateButtonsState();
}

void QualityMenu::SetQuality(QualityId quality) {
    _qualityId = quality;
    UpdateText();
    Data().PlayerDataManager().SetQualityId(quality);
    VisualDataManager::SetQuality(quality);
    UpdateButtonsState();
}

void QualityMenu::UpdateText() {
    _qualityText->SetText(Localize(_qualityKey + EnumName(_qualityId)));
}

void QualityMenu::UpdateButtonsState() {
    // At Low only the next button works and at High only the previous one; a value between them
    // leaves both on.
    _nextButton->SetInteractable(_qualityId < QualityId::High);
    _previousButton->SetInteractable(_qualityId > QualityId::Low);
}

void VibrationSettings::Bind(Fields& fields) {
    FIELDS(fields, _onButton, _offButton);
}

void VibrationSettings::OnEnable() {
    Listen(_onButton->Clicked, [this] {
        SetVibration(true);
        // Gives a sample of what was just switched on; switching off stays still.
        platform::Current().Haptics->Vibrate();
    });
    Listen(_offButton->Clicked, [this] { SetVibration(false); });
}

void VibrationSettings::SetVibration(bool isOn) {
    SoundManager::PlaySound(SoundType::ButtonClick);
    Data().PlayerDataManager().SetVibration(isOn);
    UpdateButtons();
}

void VibrationSettings::UpdateButtons() {
    // Read back from the record, so the same method serves the first display and every click.
    const bool isOn = Data().PlayerDataManager().IsVibration();
    _onButton->SetInteractable(!isOn);
    _offButton->SetInteractable(isOn);
}

void SyncCloudButton::OnWake() {
    // Added on waking rather than in OnEnable, which runs at each showing and would add the
    // handler again.
    Clicked.Add(this, &SyncCloudButton::SyncCloud);
}

void SyncCloudButton::OnEnable() {
    SetInteractable(platform::Current().Device->Info().Platform != platform::PlatformKind::IOS);
}

void SyncCloudButton::SyncCloud() {
    constexpr float HintDuration = 1;
    if (!DataManager::Instance())
        return;
    // The position is copied at the click, so the hint appears there even if the button has moved
    // by the time the answer comes.
    const auto report = [position = Position()](bool isOk) {
        Broadcast(EventShowHint{.IsShow = true,
                                .Text = Localize(isOk ? "Popup.Settings.Cloud.Saved" : "Popup.Settings.Cloud.Error"),
                                .Duration = HintDuration,
                                .Position = position});
    };
    Data().SocialDataManager().CheckSaves({this, report});
    // Neither outcome switches the button back on; that is left to the next OnEnable.
    SetInteractable(false);
}

void VexVersionText::Bind(Fields& fields) {
    FIELDS(fields, _text);
}

void VexVersionText::OnStart() {
    _text->SetText(Loomkit::SettingManager::VersionText());
}

} // namespace game

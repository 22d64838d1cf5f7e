#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/prelude.h"

namespace game {

/// Chooses between the low and the high graphics quality. A stored medium one is shown, but cannot be chosen.
class QualityMenu final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void SetQuality(QualityId quality);
    void UpdateText();
    void UpdateButtonsState();

    Ref<Button> _nextButton;
    Ref<Button> _previousButton;
    Ref<Label> _qualityText;
    std::string _qualityKey = "QualityId.";
    QualityId _qualityId{};
};

/// Switches vibration on or off. The choice reaches storage with the next change that saves the record.
class VibrationSettings final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override { UpdateButtons(); }
    void SetVibration(bool isOn);
    void UpdateButtons();

    Ref<Button> _onButton;
    Ref<Button> _offButton;
};

/// Synchronises the player record with its cloud copy, once each time it is shown.
class SyncCloudButton final : public Button {
private:
    void OnWake() override;
    void OnEnable() override;
    void SyncCloud();
};

/// Shows the versions of the game and of its services kit, and the player's A/B sample.
class VexVersionText final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    Ref<Label> _text;
};

} // namespace game

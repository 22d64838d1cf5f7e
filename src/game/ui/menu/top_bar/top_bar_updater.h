#pragma once

#include "engine/ui/label.h"
#include "game/foundation/components/initialization_waiter.h"

namespace game {

/// The wallet along the top of the menu. It counts up to each change, and it is what asks for energy to be refilled.
class TopBarUpdater final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    static constexpr int NotShown = -1;

    void Enabled() override;
    void Disabled() override { StopAllRoutines(); }
    void UpdateView();
    void UpdateEnergy(int energy);
    Routine CountDownToEnergy();
    void OnNoEnergy();

    Ref<Label> _scText;
    Ref<Label> _hcText;
    Ref<Label> _energyText;
    Ref<Label> _killsText;
    Ref<Label> _ticketsText;
    Ref<Label> _energyTimerText; ///< Its parent pulses when a start is refused.

    /// What the labels show, or are counting to.
    int _sc = NotShown;
    int _hc = NotShown;
    int _tickets = NotShown;
    int _energy = NotShown;
    int _kills = NotShown;
};

/// The small wallet beside an upgrade. It runs on unscaled time, and pulses the currency that is short.
class GoldIndicator final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;
    void UpdateView();
    void OnNotEnough(bool isHardCurrency);

    Ref<Label> _scText;
    Ref<Label> _hcText;
    Ref<Label> _ticketsText;
    int _sc = -1;
    int _hc = -1;
    int _tickets = -1;
};

/// Draws the menu at its own graphics quality, and gives the player's back when it is left.
class MainMenuQualitySetter final : public QuitMonoChecker {
    void OnEnable() override;
    void Disabled() override;
};

} // namespace game

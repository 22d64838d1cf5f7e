/*
 * Keeps the menu's currency labels in step with the player's resources and pulses them when
 * something changes or runs short. Both wallets listen for data changes, compare each balance with
 * the one they last showed, and start a count only where the two differ. The top bar also runs a
 * once-a-second routine that shows the time to the next energy and asks for the refill when it is
 * due. A separate component swaps the graphics quality while the menu is open.
 */
#include "game/ui/menu/top_bar/top_bar_updater.h"

#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/foundation/tween_extensions.h"
#include "game/ui/menu/pulse.h"

namespace game {

REGISTER_CLASS(TopBarUpdater);
REGISTER_CLASS(GoldIndicator);
REGISTER_CLASS(MainMenuQualitySetter);

namespace {

constexpr float CountTime = 0.5f;
constexpr float PulseScale = 1.2f;
constexpr float ChangePulseTime = 0.2f;
constexpr float NoEnergyPulseTime = 0.3f;
constexpr float NotEnoughPulseTime = 0.1f;

/// Counts from what was shown, or from 0 if nothing was, and remembers the new value.
Tween Count(Ref<Label> label, int& shown, int value) {
    // `shown` takes the new value at once, not when the count ends. If 100 goes to 150 and then to
    // 170 halfway through, the second count runs from 150. The floor of 0 turns the -1 of a label
    // not yet shown into a start from 0.
    return TweenExtensions::DoCounter(label, std::max(std::exchange(shown, value), 0), value, CountTime);
}

void CountAndPulse(Ref<Label> label, const Tween& count) {
    SceneObject& text = label->Object();
    StopPulse(text);
    // The pulse follows the count. The sequence has the text as its id, the same object that
    // `StopPulse` is given at the next change.
    Tweens::Sequence(label).Append(count).Append(Pulse(text, PulseScale, ChangePulseTime, Ease::OutSine)).SetId(text);
}

} // namespace

void TopBarUpdater::Bind(Fields& fields) {
    FIELDS(fields, _scText, _hcText, _energyText, _killsText, _ticketsText, _energyTimerText);
}

void TopBarUpdater::Enabled() {
    Listen(Data().ResourceDataManager().EventDataChanged, &TopBarUpdater::UpdateView);
    // The listener is already in place, so a change reported by this refill is shown. `UpdateView`
    // below then finds nothing new, as it skips values that are equal.
    Data().ResourceDataManager().CheckAddEnergy();
    Listen(Bus<EventNoEnergy>(), &TopBarUpdater::OnNoEnergy);
    UpdateView();
    StartRoutine(CountDownToEnergy());
}

void TopBarUpdater::UpdateView() {
    const auto update = [](Ref<Label> label, int& shown, int value) {
        // The fields start at -1, so a balance of 0 still differs the first time and gets written.
        if (shown != value)
            CountAndPulse(label, Count(label, shown, value));
    };
    const ResourceDataManager& resources = Data().ResourceDataManager();
    update(_scText, _sc, resources.SC());
    update(_hcText, _hc, resources.HC());
    update(_ticketsText, _tickets, resources.AdsCoins());
    if (_energy != resources.Energy())
        UpdateEnergy(resources.Energy());
    // Kills are counted like the rest, but without a pulse.
    if (_kills != resources.KillCoins())
        Count(_killsText, _kills, resources.KillCoins());
}

void TopBarUpdater::UpdateEnergy(int energy) {
    const auto from = static_cast<float>(std::max(std::exchange(_energy, energy), 0));
    // Every step writes the maximum too, which a plain counter would not: from 3 to 5 with a
    // maximum of 20, the label passes through "3/20", "4/20" and "5/20".
    const auto show = [this](float value) {
        _energyText->SetText(Format("{0}/{1}", RoundToInt(value), Data().StaticData().MaxEnergy()));
    };
    CountAndPulse(_energyText,
                  Tweens::Value(this, from, static_cast<float>(energy), CountTime, show).SetEase(Ease::OutSine));
}

// Runs until the energy is full, then clears the label and ends. `Enabled` starts it and
// `Disabled` stops it, so showing the bar again does not leave two running.
Routine TopBarUpdater::CountDownToEnergy() {
    ResourceDataManager& resources = Data().ResourceDataManager();
    const StaticData& settings = Data().StaticData();
    while (resources.Energy() < settings.MaxEnergy()) {
        // The time left is counted from the last refill: one at 12:00:00 with a step of 600
        // seconds leaves 2 min 30 s at 12:07:30. Once it reaches zero, the refill is asked for
        // instead.
        const TimeSpan left =
            resources.LastUpdateEnergyTime() + FromSeconds(settings.UpdateEnergyTime()) - Calendar::UtcNow();
        if (left > TimeSpan::zero())
            _energyTimerText->SetText(FormatSpan(left, left < std::chrono::hours(1) ? "mm:ss" : "hh:mm:ss"));
        else
            resources.CheckAddEnergy();
        co_await Seconds(1);
    }
    _energyTimerText->SetText("");
}

void TopBarUpdater::OnNoEnergy() {
    const Ref<SceneObject> panel = _energyTimerText->Object().Parent();
    // Ends a pulse that is still running, so that repeated refusals do not pile up on the panel.
    StopPulse(panel);
    Pulse(panel, PulseScale, NoEnergyPulseTime, Ease::OutSine);
}

void GoldIndicator::Bind(Fields& fields) {
    FIELDS(fields, _scText, _hcText, _ticketsText);
}

void GoldIndicator::Enabled() {
    ResourceDataManager& resources = Data().ResourceDataManager();
    Listen(resources.EventDataChanged, &GoldIndicator::UpdateView);
    Listen(Bus<EventNotEnoughGold>(), [this](const EventNotEnoughGold& event) { OnNotEnough(event.IsHardCurrency); });
    // The balances are written straight to the labels, without a count. From then on `UpdateView`
    // counts only from a value that was really shown.
    _sc = resources.SC();
    _hc = resources.HC();
    _tickets = resources.AdsCoins();
    _scText->SetText(std::to_string(_sc));
    _hcText->SetText(std::to_string(_hc));
    _ticketsText->SetText(std::to_string(_tickets));
}

void GoldIndicator::UpdateView() {
    const auto update = [](Ref<Label> label, int& shown, int value) {
        if (shown != value)
            Count(label, shown, value).SetUnscaled();
    };
    const ResourceDataManager& resources = Data().ResourceDataManager();
    update(_scText, _sc, resources.SC());
    update(_hcText, _hc, resources.HC());
    update(_ticketsText, _tickets, resources.AdsCoins());
}

void GoldIndicator::OnNotEnough(bool isHardCurrency) {
    // Both texts are stopped, since the last shortage may have been in the other currency.
    StopPulse(_scText->Object());
    StopPulse(_hcText->Object());
    SceneObject& text = (isHardCurrency ? _hcText : _scText)->Object();
    // Grows to 1.2 and returns to 1, at 0.1 s each way. Ending on a fixed 1 restores the size even
    // if an earlier pulse was cut short.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(text, PulseScale, NotEnoughPulseTime).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(text, 1, NotEnoughPulseTime))
        .SetUnscaled()
        .SetId(text);
}

void MainMenuQualitySetter::OnEnable() {
    VisualDataManager::SetQuality(QualityId::Menu);
}

void MainMenuQualitySetter::Disabled() {
    // The player's setting is read on leaving, so a quality chosen while the menu was open takes
    // effect here.
    VisualDataManager::SetQuality(Data().PlayerDataManager().QualityId());
}

} // namespace game

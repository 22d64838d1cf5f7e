/*
 * Lets the player change the game speed by clicking. The choice lives in DefaultGameSpeed of the
 * InLevelManager, which each control reads when it is enabled and writes on a click, so a control
 * shown later starts from what another one chose. SpeedUpButton toggles between two speeds itself,
 * while the other buttons pass their clicks to a SpeedCycle, whose Begin must come before Next.
 */
#include "game/ui/widgets/speed_buttons.h"

#include "engine/ui/button.h"
#include "game/data/data_manager.h"
#include "game/foundation/time_manager.h"

namespace game {

REGISTER_CLASS(SpeedUpButton);
REGISTER_CLASS(SpeedButton);
REGISTER_CLASS(SpeedButtonLoading);

namespace {

constexpr float NormalSpeed = 1;
constexpr float FastSpeed = 2;

} // namespace

void SpeedUpButton::Bind(Fields& fields) {
    FIELDS(fields, _speedOn, _speedOff);
}

void SpeedUpButton::Enabled() {
    Listen(GetComponent<Button>()->Clicked, &SpeedUpButton::OnClick);
    UpdateIcon(Data().InLevelManager().DefaultGameSpeed);
    if (Data().IsCheckDone(CheckId::HideSpeedButton))
        Object().SetActive(false);
}

void SpeedUpButton::OnClick() {
    // A reference, so the assignment below changes the stored speed itself.
    float& speed = Data().InLevelManager().DefaultGameSpeed;
    speed = speed > NormalSpeed ? NormalSpeed : FastSpeed;
    UpdateIcon(speed);
    TimeManager::GameSpeedChanged(speed);
}

void SpeedUpButton::UpdateIcon(float speed) {
    // Comparing with the midpoint, 1.5, tolerates a small error in the stored speed, which a test
    // for equality would not.
    constexpr float Halfway = (NormalSpeed + FastSpeed) / 2;
    _speedOff->SetActive(speed < Halfway);
    _speedOn->SetActive(speed > Halfway);
}

void SpeedCycle::Bind(Fields& fields) {
    FIELDS(fields, _speed, _text, _isSetSpeedNow);
}

void SpeedCycle::Begin() {
    const float speed = DataManager::Instance() ? Data().InLevelManager().DefaultGameSpeed : NormalSpeed;
    const auto listed = std::ranges::find(_speed, speed);
    // The speed is matched exactly. One that is not listed gives -1, from which Next steps to the
    // first entry.
    _currentSpeedIndex = listed == _speed.end() ? -1 : static_cast<int>(listed - _speed.begin());
    _text->SetText(Format("X{0}", speed));
}

void SpeedCycle::Next() {
    // With 3 speeds, index 2 would become 3, which is not below 3, so it wraps to 0. The list must
    // hold at least one speed, as at() throws on an empty one.
    _currentSpeedIndex = _currentSpeedIndex + 1 < std::ssize(_speed) ? _currentSpeedIndex + 1 : 0;
    const float speed = _speed.at(_currentSpeedIndex);
    if (DataManager::Instance())
        Data().InLevelManager().DefaultGameSpeed = speed;
    _text->SetText(Format("x{0}", speed));
    if (_isSetSpeedNow)
        TimeManager::GameSpeedChanged(speed);
}

void SpeedButton::Enabled() {
    Listen(GetComponent<Button>()->Clicked, [this] { _cycle.Next(); });
    _cycle.Begin();
}

void SpeedButtonLoading::OnEnable() {
    Listen(GetComponent<Button>()->Clicked, [this] { _cycle.Next(); });
    _cycle.Begin();
}

} // namespace game

/*
 * Decides whether a level-up tap may go ahead, and runs the small attachment counter button. An
 * accepted tap only raises EventTap, leaving the level-up to the listener, while a tap without
 * enough parts or coins goes to Refuse. Only UpdateView copes with a missing record; the tap and
 * the cost queries need Set to have been given one.
 */
#include "game/ui/menu/inventory/popups/level_up_button.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"

namespace game {

REGISTER_CLASS(LevelUpButton);
REGISTER_CLASS(GradeButton);

namespace {

constexpr float HintDuration = 2;
constexpr float DoubleTapTime = 0.3f;

} // namespace

void LevelUpButton::Bind(Fields& fields) {
    FIELDS(fields, _button, _arrow);
}

void LevelUpButton::Set(std::shared_ptr<LevelUpAble> save) {
    _save = std::move(save);
    UpdateView();
}

void LevelUpButton::UpdateView() {
    // The null test must stay first, because both checks dereference _save.
    _arrow->SetActive(_save && IsEnoughGold() && IsEnoughParts());
}

void LevelUpButton::OnButtonClick() {
    // A tap accepted at 10.0 s blocks others until 10.3 s, so one at 10.2 s is dropped without a
    // sound or hint. Refused taps do not start this window.
    if (Time::Unscaled() < _slipEndTime)
        return;
    if (!IsEnoughParts() || !IsEnoughGold())
        return Refuse();
    _slipEndTime = Time::Unscaled() + DoubleTapTime;
    SoundManager::PlaySound(SoundType::LevelUp);
    Feedback::Pulse(Haptic::MediumImpact);
    EventTap.Raise();
}

int LevelUpButton::GradeCost() const {
    return Data().StaticData().GradeCost(*_save);
}

int LevelUpButton::PartsToLevelUp() const {
    return Data().StaticData().PartsToLevelUp(_save->Level);
}

bool LevelUpButton::IsEnoughGold() const {
    return Data().ResourceDataManager().SC() >= GradeCost();
}

void LevelUpButton::OnEnable() {
    Listen(_button->Clicked, &LevelUpButton::OnButtonClick);
    Listen(Data().ResourceDataManager().EventDataChanged, &LevelUpButton::UpdateView);
}

void LevelUpButton::Refuse() {
    const bool isEnoughParts = IsEnoughParts();
    const int missingGold = GradeCost() - Data().ResourceDataManager().SC();
    // Parts are reported first when both are short. With 3 parts of 5 the hint names 2.
    const std::string hint = isEnoughParts ? Localize(NotEnoughGoldKey, missingGold)
                                           : Localize(NotEnoughPartsKey, PartsToLevelUp() - _save->Parts);
    Broadcast(EventShowHint{.IsShow = true, .Text = hint, .Duration = HintDuration, .Position = Position()});
    Broadcast(EventNotEnoughGold{.IsHardCurrency = false, .Count = missingGold});
    Feedback::Refused();
    (isEnoughParts ? NotEnoughtGold : NotEnoughtParts).Raise();
}

void GradeButton::Bind(Fields& fields) {
    FIELDS(fields, _button, _gradesCountText);
}

void GradeButton::SetGradesCount(int count) {
    _gradesCountText->SetText(std::to_string(count));
    // A count of zero hides the whole button.
    _button->Object().SetActive(count > 0);
}

void GradeButton::OnEnable() {
    Listen(_button->Clicked, [this] { EventGradeTap.Raise(); });
}

} // namespace game

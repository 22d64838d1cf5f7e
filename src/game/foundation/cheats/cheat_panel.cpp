/*
 * Fills the cheat panel's buttons, hands the panel to the manager at wake-up in debug builds, and
 * counts quick taps that toggle chosen objects.
 */
#include "game/foundation/cheats/cheat_panel.h"

#include "engine/core/application.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game::CheatsTool {
namespace {

constexpr float TapPatience = 1; ///< Seconds of game time.

} // namespace

REGISTER_CLASS(CheatElementBehaviour);
REGISTER_CLASS(CheatPanelSetup);
REGISTER_CLASS(CheatPanelShowHide);
REGISTER_CLASS(ShowOnManyTaps);

void CheatElementBehaviour::Bind(Fields& fields) {
    FIELDS(fields, _text, _button);
}

void CheatElementBehaviour::Setup(const CheatActionDescription& action) {
    _text->SetText(action.Name);
    _button->Clicked.Add(action.CheatAction);
}

void CheatPanelSetup::Bind(Fields& fields) {
    FIELDS(fields, _container, _cheatElementTemplate);
}

void CheatPanelSetup::OnWake() {
    if (Application::IsDebugBuild)
        CheatManager::Instance().Setup(_container, _cheatElementTemplate);
    else
        Object().SetActive(false);
}

void ShowOnManyTaps::Bind(Fields& fields) {
    FIELDS(fields, _maxTapCount, _toEnablee, _button);
}

void ShowOnManyTaps::OnEnable() {
    Listen(_button->Clicked, &ShowOnManyTaps::OnTap);
}

void ShowOnManyTaps::OnTap() {
    // Drops the wait begun by the previous tap, so the count is lost `TapPatience` after the
    // latest tap, not after the first.
    StopAllRoutines();
    StartRoutine(ForgetTaps());
    // With a limit of 5, taps one to four return here; the fifth makes 5 < 5 false and goes on.
    // Once `_isActivated` is set, the second test fails, so a single tap is enough.
    if (++_tapCount < _maxTapCount && !_isActivated)
        return;
    _tapCount = 0;
    _isActivated = true;
    for (const Ref<SceneObject>& object : _toEnablee)
        object->SetActive(!object->IsActive());
}

Routine ShowOnManyTaps::ForgetTaps() {
    co_await Seconds(TapPatience);
    _tapCount = 0;
}

} // namespace game::CheatsTool

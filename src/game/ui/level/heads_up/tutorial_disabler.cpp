/*
 * Shows the movement hint on the first day once the data is ready, and removes it at the first
 * touch.
 */
#include "game/ui/level/heads_up/tutorial_disabler.h"

#include "game/foundation/components/initialization_waiter.h"
#include "game/ui/level/day_progress.h"

namespace game {

REGISTER_CLASS(TutorialDisabler);

void TutorialDisabler::Bind(Fields& fields) {
    FIELDS(fields, _joystick, _container);
}

void TutorialDisabler::OnEnable() {
    Listen(_joystick->EventOnPointerDown, [this] { Object().SetActive(false); });
}

Routine TutorialDisabler::ShowToNewcomer() {
    // Hidden during the wait, so that returning players don't see it flash up.
    _container->SetActive(false);
    co_await DataReady();
    if (FirstMapDay() == 0)
        _container->SetActive(true);
    else
        Object().SetActive(false);
}

} // namespace game

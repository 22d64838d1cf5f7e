/*
 * Turns input on widgets into bus events: a tap sends the record that content supplied, and a
 * press and its release send a matching pair that shows and hides a hint.
 */
#include "game/ui/widgets/event_widgets.h"

#include "game/foundation/foundation.h"

namespace game {

REGISTER_CLASS(CallEventButton);
REGISTER_CLASS(HintShower);

void CallEventButton::Bind(Fields& fields) {
    FIELDS(fields, _button, _event);
}

void CallEventButton::OnLoaded() {
    // Tested at load because the click handler dereferences `_event` without a check.
    if (!_event)
        throw ContentError("_event is missing");
}

void CallEventButton::OnEnable() {
    Listen(_button->Clicked, [this] { _event->Broadcast(); });
}

void HintShower::Bind(Fields& fields) {
    FIELDS(fields, _localizationText);
}

void HintShower::OnPointerDown(const PointerEvent&) {
    if (!_localizationText.empty())
        Broadcast(EventShowHint{
            .IsShow = true, .Text = Localize(_localizationText), .Duration = HoldDuration, .Position = Position()});
}

void HintShower::OnPointerUp(const PointerEvent&) {
    // The same test as on press, so an element without a key never hides a hint that another one
    // shows.
    if (!_localizationText.empty())
        Broadcast(EventShowHint{.IsShow = false});
}

} // namespace game

#pragma once

#include "engine/ui/button.h"
#include "game/foundation/events/authored_event.h"

namespace game {

/// Broadcasts an authored bus record when its button is tapped: `_event: {class: EventShowSettings}`.
class CallEventButton final : public Component {
public:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

private:
    void OnEnable() override;

    Ref<Button> _button;
    std::shared_ptr<AuthoredEvent> _event;
};

/// Shows a hint for as long as its element is held.
class HintShower final : public Component, public PressHandler {
public:
    static constexpr float HoldDuration = 20; ///< Seconds; the longest that the hint stays.

    void Bind(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    std::string _localizationText; ///< A key; without one nothing is shown.
};

} // namespace game

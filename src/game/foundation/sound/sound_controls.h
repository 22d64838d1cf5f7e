#pragma once

#include "engine/ui/pointer.h"
#include "game/foundation/components/initialization_waiter.h"

namespace engine {
class Slider;
}

namespace game {

/// Makes the slider on its object set a volume. The player record is written when the finger is lifted.
class SoundSlider final : public InitializationWaiter, public PressHandler {
public:
    void Bind(Fields& fields) override;

    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Enabled() override;

    bool _isMusic = false;
};

/// Sounds when its window opens and closes.
class SoundWindow final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;
    void Disabled() override;

    SoundType _showSound = SoundType::MenuShow;
    SoundType _hideSound = SoundType::MenuHide;
    bool _playOnEnable = true;
    bool _playOnDisable = true;
};

} // namespace game

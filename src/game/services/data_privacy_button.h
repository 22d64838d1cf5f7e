#pragma once

#include "engine/ui/button.h"
#include "game/foundation/prelude.h"

namespace game {

/// Makes the button of its object open the kit's settings panel, which leads on to the privacy screen.
class DataPrivacyButton final : public Component {
private:
    void OnWake() override;
    void OnEnable() override;
    void OnClick();

    Ref<Button> _button;
};

} // namespace game

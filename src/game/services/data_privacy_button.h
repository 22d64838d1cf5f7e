#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Makes the button of its object open the kit's settings panel, which leads on to the privacy screen.
class DataPrivacyButton final : public Component {
private:
    void OnEnable() override;
    void OnClick();
};

} // namespace game

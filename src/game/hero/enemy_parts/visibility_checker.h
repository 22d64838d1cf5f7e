#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Tells whether the renderer on its object is on screen.
class VisibilityChecker final : public Component {
public:
    void Bind(Fields& fields) override;

    bool IsVisible() const { return _isVisible; }

    BoundEvent<> OnBecomeVisible;
    BoundEvent<> OnBecomeInvisible;

private:
    void OnWake() override;
    void OnVisibilityChanged(bool isVisible);

    bool _isVisible = false;
};

} // namespace game

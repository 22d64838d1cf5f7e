#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Stays on the leading hero, turned as the camera rig is. The minimap's camera hangs from it.
class MinimapCamera final : public Component {
private:
    void OnStart() override;
    void OnAfterAnimation() override;

    Ref<SceneObject> _player;
};

/// Its parent's mark on the minimap: a dot, or an arrow at the rim while the parent is too far from the hero.
class ClampedMinimapPoint final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnAfterAnimation() override;

    float _maxDistance = 0; ///< Metres.
    Ref<SceneObject> _arrow;
    Ref<SceneObject> _dot;
    float _yOffset = 0; ///< Metres.
};

} // namespace game

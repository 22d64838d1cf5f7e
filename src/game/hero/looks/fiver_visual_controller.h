#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// The look of a hero in a fever: trails that grow and shrink, and an effect.
class FiverVisualController final : public Component {
public:
    void Bind(Fields& fields) override;

    void SetFiver(bool value);

private:
    void OnStart() override;

    std::vector<Ref<TrailRenderer>> _trailRenderers;
    float _hideDuration = 0.5f; ///< Seconds.
    Ref<SceneObject> _effect;
    OrderedMap<Ref<TrailRenderer>, float> _trailDuration; ///< As authored.
};

} // namespace game

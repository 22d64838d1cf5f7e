#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class LineRenderer;
}

namespace game::LaserSing {

/// A laser sight: a line from a point along its forward axis, up to the first obstacle.
class Laser final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnAfterAnimation() override;

    Ref<LineRenderer> _lineRenderer;
    Ref<SceneObject> _startPoint;
    LayerMask _layerMask;
    float _maxDistance = 15; ///< Metres.
};

} // namespace game::LaserSing

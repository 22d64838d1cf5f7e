#pragma once

#include "game/foundation/pool.h"

namespace game {

/// A web on the ground, which slows the leading hero while it stands inside.
class SpiderWeb final : public Pooled {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    Routine Live();

    float _interval = 0.1f;      ///< Seconds between looks at the hero.
    float _animationTime = 0.3f; ///< Seconds to grow, and to shrink.
    float _range = 2;
    float _speed = 0.3f; ///< The factor on the hero's speed.
    float _duration = 8; ///< Seconds of the real clock, which runs on through a pause.
};

} // namespace game

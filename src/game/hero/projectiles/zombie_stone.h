#pragma once

#include "game/foundation/pool.h"

namespace game {

/// What an enemy throws at the hero.
class ZombieStone final : public Pooled {
public:
    void Bind(Fields& fields) override;

    /// Flies in an arc, facing back at the thrower, and calls back with `end` as it lands.
    void Set(Vector3 end, Action<Vector3> callback);

private:
    float _speed = 10; ///< Metres a second.
    float _upDist = 2; ///< The top of the arc, above the end.
    EffectTypeId _stoneDownEffect = EffectTypeId::StoneFall;
};

} // namespace game

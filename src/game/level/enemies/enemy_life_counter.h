#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Hit points and nothing else, for a target that needs no bar, text or death state: it only tells of each hit and of
/// its death. A life begins each time it is enabled.
class EnemyLifeCounter final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Does nothing once dead.
    void SetDamage(int count);

    /// For every hit, the killing one too, which is told first.
    BoundEvent<> EventHit;
    /// Once a life.
    BoundEvent<> EventDeath;

private:
    void OnEnable() override;

    int _maxPh = 0;
    int _hp = 0;
    bool _isDead = false;
};

} // namespace game

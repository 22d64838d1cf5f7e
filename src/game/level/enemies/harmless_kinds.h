#pragma once

#include "game/level/enemies/enemy_kind.h"

// The enemies that never attack.
namespace game {

/// Carries loot, and keeps between two distances from the hero.
class CarrierZombie final : public VictimKind {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;

    float _minDistance = 5;
    float _maxDistance = 7;
};

/// A dummy that stands and watches while a gun is tried out on it.
class GunTestEnemy final : public EnemyKind {
    void Initialize() override;
};

} // namespace game

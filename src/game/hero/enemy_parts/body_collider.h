#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

class Enemy;

/// Sits on an enemy's hit box, and leads from the collider that a cast has met to the enemy.
class BodyCollider final : public Component {
public:
    Ref<game::Enemy> Enemy() const { return _enemy; }
    void SetEnemy(Ref<game::Enemy> enemy) { _enemy = enemy; }
    Ref<BoxCollider> Collider() const { return _collider; }

private:
    void OnWake() override;

    Ref<game::Enemy> _enemy;
    Ref<BoxCollider> _collider;
};

} // namespace game

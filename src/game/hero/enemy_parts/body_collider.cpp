/*
 * Caches the box collider on waking; the enemy is set separately.
 */
#include "game/hero/enemy_parts/body_collider.h"

#include "engine/physics/collider.h"

namespace game {

REGISTER_CLASS(BodyCollider);

void BodyCollider::OnWake() {
    _collider = GetComponent<BoxCollider>();
}

} // namespace game

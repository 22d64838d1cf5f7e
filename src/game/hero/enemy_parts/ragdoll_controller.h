#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Collider;
class RigidBody;
} // namespace engine

namespace game {

/// Hands a body over from its animator to physics. Content binds `MakeRagdoll` and `AddForce` to the death of the
/// health bar. It switches every collider below it, so the hit box belongs on its own object, or beside it.
class RagdollController final : public Component {
public:
    void Bind(Fields& fields) override;

    void MakeRagdoll(bool isRagdoll);
    /// Throws the body backwards: harder after a strong hit, and more steeply near the hero.
    void AddForce(int damage);

private:
    void OnWake() override;
    void OnEnable() override;

    std::vector<Ref<RigidBody>> _rigidbodies;
    std::vector<Ref<Collider>> _colliders; ///< All but the main one.
    Ref<Collider> _mainCollider;
    Ref<Animator> _animator;
    Ref<SceneObject> _toSetZeroPosition;
    Ref<RigidBody> _toAddForce; ///< The heaviest.
};

} // namespace game

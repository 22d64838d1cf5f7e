#pragma once

#include "engine/physics/collider.h"
#include "game/foundation/pool.h"

namespace engine {
class RigidBody;
class TrailRenderer;
} // namespace engine

namespace game {

/// A bullet that physics flies: pushed off along its facing when it is enabled, it hurts the first combatant it runs
/// into and bounces off anything else. It goes back to the pool half a second after its hit, or after its lifetime.
class BulletMover final : public Pooled, public ContactListener {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnContact(Collider& other) override;

    /// Once a flight, by whichever of the hit and the lifetime comes first.
    void ReturnSoon();
    Routine ReturnAfterDelay();

    float _speed = 0; ///< Newtons of the push, which lasts one physics step.
    int _damage = 0;
    int _lifeTime = 0; ///< Whole seconds.
    Ref<RigidBody> _rb;
    Ref<BoxCollider> _collider;

    float _time = 0; ///< Seconds flown.
    bool _isReturning = false;
    Ref<TrailRenderer> _trail; ///< The first among its descendants, if any.
};

} // namespace game

#pragma once

#include "engine/physics/collider.h"
#include "game/foundation/pool.h"

namespace engine {
class RigidBody;
class TrailRenderer;
} // namespace engine

namespace game {

/// A bullet that is a real body. It sets off when enabled, hurts the first thing with a `HealthBar` that it meets, and
/// bounces off everything else.
class BulletMover final : public Pooled, public ContactListener {
public:
    void Bind(Fields& fields) override;
    void OnContact(Collider& other) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void EndFlight();

    float _speed = 0; ///< Newtons, for one physics step.
    int _damage = 0;
    int _lifeTime = 0; ///< Seconds.

    float _time = 0;
    bool _isEnding = false;
    Ref<TrailRenderer> _trail;
    Ref<RigidBody> _rb;
    Ref<BoxCollider> _collider;
};

} // namespace game

#include "game/hero/projectiles/bullet_mover.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/ribbons.h"
#include "game/hero/health/health_bar.h"

namespace game {
namespace {

constexpr float FadeTime = 0.5f; ///< Seconds for the trail to die out.

} // namespace

REGISTER_CLASS(BulletMover);

void BulletMover::Bind(Fields& fields) {
    FIELDS(fields, _speed, _damage, _lifeTime);
}

void BulletMover::OnContact(Collider& other) {
    const Ref<HealthBar> health = other.GetComponent<HealthBar>();
    if (!health || !_collider->IsEnabled())
        return;
    health->MakeDamage(_damage);
    _collider->SetEnabled(false);
    _rb->Halt();
    EndFlight();
}

void BulletMover::OnWake() {
    _trail = Object().GetComponentInChildren<TrailRenderer>();
    _rb = GetComponent<RigidBody>();
    _collider = GetComponent<BoxCollider>();
}

void BulletMover::OnEnable() {
    if (_trail)
        _trail->Clear();
    _time = 0;
    _isEnding = false;
    _collider->SetEnabled(true);
    _rb->Halt();
    _rb->AddForce(Object().Forward() * _speed);
}

void BulletMover::OnFrame() {
    _time += Time::Delta();
    if (_time > static_cast<float>(_lifeTime))
        EndFlight();
}

void BulletMover::EndFlight() {
    if (!std::exchange(_isEnding, true))
        ReturnToPool(FadeTime);
}

} // namespace game

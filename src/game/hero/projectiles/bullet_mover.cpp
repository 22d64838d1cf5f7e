/*
 * Pushes a physics bullet forward when it is enabled, counts its flight time and damages the first
 * thing with health that it touches. The hit and the end of the lifetime share one delayed return
 * to the pool, and enabling resets what the last flight changed.
 */
#include "game/hero/projectiles/bullet_mover.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/ribbons.h"
#include "game/hero/health/health_bar.h"

namespace game {
namespace {

constexpr float ReturnDelay = 0.5f; ///< Seconds of game time, for the trail to fade.

} // namespace

REGISTER_CLASS(BulletMover);

void BulletMover::Bind(Fields& fields) {
    Pooled::Bind(fields);
    FIELDS(fields, _speed, _damage, _lifeTime, _rb, _collider);
}

void BulletMover::OnWake() {
    _trail = Object().GetComponentInChildren<TrailRenderer>();
    if (!_rb)
        _rb = GetComponent<RigidBody>();
    if (!_collider)
        _collider = GetComponent<BoxCollider>();
}

void BulletMover::OnEnable() {
    if (_trail)
        _trail->Clear();
    // A reused body may still be moving, which would add to the new push.
    _rb->Halt();
    _time = 0;
    _isReturning = false;
    _collider->SetEnabled(true);
    _rb->AddForce(Object().Forward() * _speed);
}

void BulletMover::OnFrame() {
    _time += Time::Delta();
    if (_time > static_cast<float>(_lifeTime))
        ReturnSoon();
}

void BulletMover::OnContact(Collider& other) {
    // A combatant's hit box hangs under the object that keeps its health.
    const Ref<HealthBar> health = other.Object().GetComponentInParent<HealthBar>();
    if (!health)
        return;
    health->MakeDamage(_damage, DamageType::Default);
    // Keeps the bullet from hurting anyone else while it waits to return.
    _collider->SetEnabled(false);
    _rb->Halt();
    ReturnSoon();
}

void BulletMover::ReturnSoon() {
    // Once the lifetime is over, OnFrame calls this on every frame; the flag lets only the first
    // call start the wait.
    if (std::exchange(_isReturning, true))
        return;
    StartRoutine(ReturnAfterDelay());
}

Routine BulletMover::ReturnAfterDelay() {
    co_await Seconds(ReturnDelay);
    ReturnToPool();
}

} // namespace game

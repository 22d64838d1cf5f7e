/*
 * Switches a body between animation and physics, and pushes it once it is a ragdoll. OnWake
 * gathers the parts, and OnEnable goes back to the animated state, so an object that is enabled
 * again does not start as a ragdoll. MakeRagdoll(true) has to come before AddForce, because an
 * impulse does not move a kinematic body.
 */
#include "game/hero/enemy_parts/ragdoll_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/data/data_manager.h"
#include "game/hero/player_controller.h"

namespace game {

REGISTER_CLASS(RagdollController);

namespace {

constexpr int WeakestHit = 50;
constexpr int StrongestHit = 200;
constexpr float FarFromHero = 5;
// The push is shared out between upwards and backwards.
constexpr float Push = 25;
constexpr float LiftNearHero = 15;
constexpr float LiftFarFromHero = 7;

} // namespace

void RagdollController::Bind(Fields& fields) {
    FIELDS(fields, _toSetZeroPosition);
    METHOD(fields, MakeRagdoll);
    METHOD(fields, AddForce);
}

void RagdollController::OnWake() {
    _rigidbodies = Object().GetComponentsInChildren<RigidBody>();
    _mainCollider = GetComponent<Collider>();
    _animator = Object().GetComponentInChildren<Animator>();
    _colliders = Object().GetComponentsInChildren<Collider>();
    // MakeRagdoll switches the main collider the opposite way to the rest, so it must not stay
    // among them.
    std::erase(_colliders, _mainCollider);
    for (const Ref<RigidBody>& body : _rigidbodies)
        if (!_toAddForce || body->Mass() >= _toAddForce->Mass())
            _toAddForce = body;
}

void RagdollController::OnEnable() {
    MakeRagdoll(false);
    if (_toSetZeroPosition)
        _toSetZeroPosition->SetLocalPosition(Vector::Zero);
}

void RagdollController::MakeRagdoll(bool isRagdoll) {
    _animator->SetEnabled(!isRagdoll);
    for (const Ref<Collider>& collider : _colliders)
        collider->SetEnabled(isRagdoll);
    for (const Ref<RigidBody>& body : _rigidbodies) {
        body->SetKinematic(!isRagdoll);
        if (isRagdoll)
            body->Halt();
    }
    if (_mainCollider)
        _mainCollider->SetEnabled(!isRagdoll);
}

void RagdollController::AddForce(int damage) {
    const Ref<PlayerController> hero = PlayerController::Instance();
    // Squared distance against 5 m: at 2.5 m it gives 6.25 / 25 = 0.25, so the lift is 13 and the
    // backward share 12. With no hero it is 1: 7 up and 18 back.
    const float farness = hero ? SquaredDistance(Position(), hero->Position()) / (FarFromHero * FarFromHero) : 1;
    const float lift = Lerp(LiftNearHero, LiftFarFromHero, farness);
    // Damage is held to 50..200 before the root, so the strongest hit pushes only twice as hard as
    // the weakest, about 14.1 against 7.1.
    const float strength = std::sqrt(static_cast<float>(Clamp(damage, WeakestHit, StrongestHit)));
    const Vector3 push = Vector::Up * lift - Object().Forward() * (Push - lift);
    _toAddForce->AddImpulse(push * strength * Data().StaticData().RigidbodyFlyForce);
}

} // namespace game

/*
 * Holds what a body and a joint need between physics steps. Pushes change the stored velocities
 * and mark the body, and the simulation hands them to Bullet at its next step and reads the
 * results back. `Refresh` is the one place that lists a body with the simulation or takes it off.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation.h"

namespace engine {

REGISTER_CLASS(RigidBody);
REGISTER_CLASS(Joint);

void RigidBody::Bind(Fields& fields) {
    FIELDS(fields, _mass, _drag, _spinDrag, _bounce, _hasGravity, _isKinematic);
}

void RigidBody::OnLoaded() {
    // `AddImpulse` divides by the mass, and Bullet takes a mass of 0 for an immovable body.
    if (_mass <= 0)
        throw ContentError("_mass must be above 0");
}

void RigidBody::OnWake() {
    _collider = GetComponent<Collider>();
    _joint = GetComponent<Joint>();
}

void RigidBody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    Refresh();
}

void RigidBody::Refresh() {
    const bool isFree = IsRunning() && !_isKinematic && _collider;
    // Nothing happens unless the state changes, so a body is neither listed twice nor removed
    // twice.
    if (std::exchange(_isListed, isFree) == isFree)
        return;
    if (isFree) {
        Simulation::Add(*this);
    } else {
        Simulation::Remove(*this);
        Halt();
    }
}

void RigidBody::Halt() {
    // A body that leaves the simulation passes here too, so it does not resume its old motion when
    // it returns.
    _velocity = _spin = _torqueImpulse = Vector::Zero;
    _isPushed = true;
}

void RigidBody::AddImpulse(Vector3 impulse) {
    if (_isKinematic)
        return;
    // Takes effect on `Velocity` at once: 10 newton seconds on 2 kilograms add 5 metres a second.
    _velocity += impulse / _mass;
    _isPushed = true;
}

void RigidBody::AddTorqueImpulse(Vector3 impulse) {
    if (_isKinematic)
        return;
    _torqueImpulse += impulse;
    _isPushed = true;
}

void Joint::Bind(Fields& fields) {
    FIELDS(fields, _connectedBody, _axis, _swing, _twist);
}

void Joint::OnWake() {
    // The search starts at the parent, so that the limb's own body is not a candidate.
    if (!_connectedBody && Object().Parent())
        _connectedBody = Object().Parent()->GetComponentInParent<RigidBody>();
    if (!_connectedBody)
        throw ContentError("A joint needs a body to hang on");
    // With the connected object at 90 degrees and this one at 120 about the same axis, this is a
    // turn of 30 degrees. It stays valid however the two move before they are linked.
    _restRotation = Inverse(_connectedBody->Object().Rotation()) * Object().Rotation();
}

} // namespace engine

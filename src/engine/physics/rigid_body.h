#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Joint;

/// Lets physics move its object, in the shape of the object's collider: it falls, and bounces off the ground (y = 0)
/// and off the colliders that its layer meets. While it is kinematic, or its collider is off, it stays where it is put
/// and costs nothing. Moving the object by hand is allowed at any time. All vectors are in world space.
class RigidBody final : public SystemComponent {
public:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    float Mass() const { return _mass; }
    void SetKinematic(bool isKinematic);

    Vector3 Velocity() const { return _velocity; }
    /// Sets the velocity and the spin to zero.
    void Halt();
    /// Newton seconds.
    void AddImpulse(Vector3 impulse);
    void AddTorqueImpulse(Vector3 impulse);
    /// Newtons, acting for one physics step.
    void AddForce(Vector3 force) { AddImpulse(force * Time::PhysicsStep); }

private:
    friend class Simulation;

    void OnWake() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void Refresh();

    float _mass = 1;        ///< Kilograms.
    float _drag = 0.05f;    ///< The share of its speed that it loses in a second.
    float _spinDrag = 0.6f; ///< The same for its spin.
    float _bounce = 0;      ///< From 0 to 1.
    bool _hasGravity = true;
    bool _isKinematic = false;

    Ref<Collider> _collider;
    Ref<Joint> _joint;
    Vector3 _velocity;
    Vector3 _spin;          ///< Radians a second.
    Vector3 _torqueImpulse; ///< Waits for the step, in which the body's inertia is known.
    bool _isPushed = false;
    bool _isListed = false;
};

/// Hangs its object's body on another by the object's origin, as a limb of a ragdoll. The limits count from the pose in
/// which the two wake. It acts only while physics moves both.
class Joint final : public SystemComponent {
public:
    void Bind(Fields& fields) override;

private:
    friend class Simulation;

    void OnWake() override;

    Ref<RigidBody> _connectedBody; ///< By default the nearest body above.
    Vector3 _axis = Vector::Up;    ///< Along the limb, in the object's own space.
    float _swing = 45;             ///< Degrees away from the axis.
    float _twist = 20;             ///< Degrees about it, either way.

    Quaternion _restRotation; ///< In the connected object's space.
    bool _isLinked = false;
};

} // namespace engine

#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/solid.h"

namespace engine {

/// Bullet's world, and the contacts that begin in it. It holds only the free bodies and the colliders on the layers
/// that those can meet, and does not run at all while there are none.
class Simulation {
public:
    Simulation();

    static void Add(RigidBody& body);
    static void Remove(RigidBody& body);
    /// Takes the collider out of Bullet's world, if it is there. The next step puts it back if it is needed.
    static void Withdraw(Collider& collider);
    static void Step();

private:
    struct Mover {
        Ref<RigidBody> Body;
        int Depth = 0; ///< In the hierarchy. Parents are posed first, since posing one carries its children along.
        bool IsMoved = false;
        Vector3 Position;
        Quaternion Rotation;
    };
    struct Link {
        Ref<engine::Joint> Joint;
        std::unique_ptr<btTypedConstraint> Constraint;
    };
    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

    static Solid* SimulatedSolid(const RigidBody& body);
    void Simulate();
    void Enter(Collider& collider, const RigidBody* body);
    void Present(RigidBody& body);
    void Present(Collider& obstacle);
    void Connect(RigidBody& body);
    void ReadBack();
    void FindCollisions();
    void FindOverlaps();
    void AnnounceNewContacts();

    std::array<LayerMask, 32> _meets; ///< By layer.
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btBoxShape _groundShape; ///< A slab: against a plane Bullet finds one point a step, and small bodies sink.
    btRigidBody _ground;
    btDiscreteDynamicsWorld _world;

    std::vector<Mover> _movers;
    std::vector<Link> _links;
    std::vector<Contact> _contacts;
    std::vector<Contact> _lastContacts;
};

} // namespace engine

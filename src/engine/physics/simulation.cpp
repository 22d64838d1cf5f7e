/*
 * Runs one physics step in Bullet and reports what touches what. `Step` lets `Simulate` hand over
 * the listed bodies, their joints and the obstacles they may meet, advance the world and write the
 * new poses back to the scene. Then it adds the overlaps of triggers and tells the listeners about
 * pairs that are new since the last step. Solids enter the world when they are first presented and
 * stay until `Withdraw` takes them out. `Add` and `Remove` withdraw a solid too, so that a later
 * step can enter it in its new role, as a body or as an obstacle.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/colliders.h"

namespace engine {
namespace {

constexpr std::string_view SettingsPath = "settings/physics";
const Vector3 GroundHalfSize(200, 5, 200);
constexpr float Friction = 0.8f;
constexpr float TouchDistance = 0.01f; // Bullet also keeps the points of bodies that are merely close.
constexpr int PooledContacts = 256;
constexpr uint32_t GroundBit = 1u << 31; // The ground counts as the last layer, which every body meets.

struct PhysicsSettings {
    float Gravity = 9.81f;
    OrderedMap<std::string, LayerMask> Collisions; ///< Naming a pair once is enough.

    void Bind(Fields& fields) { FIELDS(fields, Gravity, Collisions); }
    void OnLoaded() const {
        for (const std::string& name : Collisions.Keys())
            Layer::Named(name);
    }
};

Global<Simulation> simulation;

// Bullet reserves both pools when the configuration is built, so these sizes set the memory that
// is taken up front.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
    return info;
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

void Notify(const Ref<Collider>& collider, const Ref<Collider>& other) {
    // By index, since a listener may add components.
    for (size_t i = 0; collider && other && i < collider->Object().Components().size(); ++i) {
        Component* component = collider->Object().Components()[i];
        if (auto* listener = dynamic_cast<ContactListener*>(component); listener && component->IsRunning())
            Guarded("a contact", [&] { listener->OnContact(*other); });
    }
}

} // namespace

Simulation::Simulation()
    : _configuration(SmallPools()),
      _dispatcher(&_configuration),
      _groundShape(ToBullet(GroundHalfSize)),
      _ground(0, nullptr, &_groundShape),
      _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    PhysicsSettings settings;
    Guarded(SettingsPath, [&] {
        if (ContentFiles::Find(SettingsPath, {".yaml"}))
            settings = ReadAs<PhysicsSettings>(ContentFiles::Yaml(SettingsPath));
    });
    // Makes the table symmetric: if layer 3 names layer 5, entry 3 gets bit 5 and entry 5 gets bit
    // 3.
    for (const auto& [name, others] : settings.Collisions) {
        const Layer layer = Layer::Named(name);
        _meets[layer.Index].Bits |= others.Bits;
        for (int other = 0; other < std::ssize(_meets); ++other)
            if (others.Contains({other}))
                _meets[other].Bits |= LayerMask::Of(layer).Bits;
    }

    _world.setGravity(ToBullet(Vector::Down * settings.Gravity));
    // Bullet now refreshes the bounds of active bodies only, so `Present` must update those of a
    // solid that was moved by hand.
    _world.setForceUpdateAllAabbs(false);
    // The box is 10 thick, and its centre at -5 puts its top at y = 0.
    _ground.getWorldTransform().setOrigin({0, -GroundHalfSize.y, 0});
    _ground.setFriction(Friction);
    // Bullet multiplies the restitutions of the two that meet, so 1 leaves the bounce to the body:
    // 0.4 * 1 = 0.4. Obstacles get 1 in `Enter` for the same reason.
    _ground.setRestitution(1);
    _world.addRigidBody(&_ground, static_cast<int>(GroundBit), btBroadphaseProxy::AllFilter);
}

void Simulation::Add(RigidBody& body) {
    // The solid may be in the world as an immovable obstacle; once it is out, `Present` enters it
    // again with its mass.
    Withdraw(*body._collider);
    const int depth = DepthOf(body.Object());
    std::vector<Mover>& movers = simulation->_movers;
    // Sorted by depth, parents before children, which `ReadBack` relies on.
    movers.insert(std::ranges::upper_bound(movers, depth, {}, &Mover::Depth), {body, depth});
}

void Simulation::Remove(RigidBody& body) {
    Withdraw(*body._collider);
    std::erase_if(simulation->_movers, [&](const Mover& mover) { return mover.Body == &body; });
}

void Simulation::Withdraw(Collider& collider) {
    if (!collider._solid || !collider._solid->IsSimulated())
        return;
    btRigidBody& body = collider._solid->Body();
    // Constraints go before the body, since they refer to it. Clearing `_isLinked` lets `Connect`
    // build the joint anew once both bodies are back.
    std::erase_if(simulation->_links, [&](const Link& link) {
        if (&link.Constraint->getRigidBodyA() != &body && &link.Constraint->getRigidBodyB() != &body)
            return false;
        simulation->_world.removeConstraint(link.Constraint.get());
        link.Joint->_isLinked = false;
        return true;
    });
    simulation->_world.removeRigidBody(&body);
}

void Simulation::Step() {
    Simulation& self = *simulation;
    // The contacts of the step before become the ones to compare with. Overlaps are looked for
    // even without a moving body, since a trigger or a collider may be moved by hand.
    std::swap(self._contacts, self._lastContacts);
    self._contacts.clear();
    if (!self._movers.empty())
        self.Simulate();
    self.FindOverlaps();
    self.AnnounceNewContacts();
}

void Simulation::Simulate() {
    LayerMask met;
    for (const Mover& mover : _movers) {
        Collider& collider = *mover.Body->_collider;
        if (collider.IsRunning()) {
            Present(*mover.Body);
            met = met | _meets[collider._layer.Index];
        }
    }
    // Only after all bodies are presented, because a joint needs both of its solids in the world.
    for (const Mover& mover : _movers)
        Connect(*mover.Body);
    // These layers can hold the bodies' own colliders as well. They are in the world by now, so
    // they are not entered a second time as obstacles without mass.
    Colliders::ForEach(met, [this](Collider& obstacle) { Present(obstacle); });

    // With 0 substeps Bullet makes a single step of exactly the given length.
    _world.stepSimulation(Time::PhysicsStep, 0);
    ReadBack();
    FindCollisions();
}

Solid* Simulation::SimulatedSolid(const RigidBody& body) {
    // A body stays listed while its collider is off, but its solid has been withdrawn, so the
    // answer is null then as well.
    Solid* solid = body._isListed ? body._collider->_solid.get() : nullptr;
    return solid && solid->IsSimulated() ? solid : nullptr;
}

void Simulation::Enter(Collider& collider, const RigidBody* body) {
    btRigidBody& simulated = collider._solid->Body();
    // Without a body, mass and inertia stay 0, which makes the solid immovable to Bullet.
    btVector3 inertia(0, 0, 0);
    if (body) {
        simulated.getCollisionShape()->calculateLocalInertia(body->_mass, inertia);
        simulated.setDamping(body->_drag, body->_spinDrag);
        simulated.setFlags(body->_hasGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
        const Vector3 halfSize = collider._shape.HalfSize;
        // For a sphere of radius 0.5 this is 0.5: it is swept once it moves more than 1 in a step,
        // with a probe of radius 0.25. A threshold of 0 turns sweeping off.
        const float thickness = std::min({halfSize.x, halfSize.y, halfSize.z}) + collider._shape.Radius;
        // A lone body is swept so that it cannot jump a wall; sweeping would tear a limb from its joint.
        simulated.setCcdMotionThreshold(body->_joint ? 0 : 2 * thickness);
        simulated.setCcdSweptSphereRadius(thickness / 2);
    }
    simulated.setMassProps(body ? body->_mass : 0, inertia);
    // The inertia in world space follows from the mass just set, and `Present` may apply a torque
    // impulse right after this.
    simulated.updateInertiaTensor();
    simulated.setLinearVelocity({0, 0, 0});
    simulated.setAngularVelocity({0, 0, 0});
    simulated.setFriction(Friction);
    simulated.setRestitution(body ? body->_bounce : 1);
    // `FindCollisions` gets from a solid back to its collider through this pointer.
    simulated.setUserPointer(&collider);
    // Bullet pairs two solids only if each one's group is in the other's mask. This comes last
    // because the world gives a body its gravity on entry, according to the mass and flags set
    // above.
    _world.addRigidBody(&simulated, static_cast<int>(LayerMask::Of(collider._layer).Bits),
                        static_cast<int>(_meets[collider._layer.Index].Bits | (body ? GroundBit : 0)));
}

void Simulation::Present(RigidBody& body) {
    Solid& solid = body._collider->PlacedSolid();
    if (!solid.IsSimulated()) {
        Enter(*body._collider, &body);
        // `Enter` has zeroed the solid's velocities, so the stored ones must be handed over.
        body._isPushed = true;
    }
    // A body at rest that is moved by hand stays at rest: a corpse can be sunk into the ground.
    if (solid.TakeMove())
        _world.updateSingleAabb(&solid.Body());
    if (!std::exchange(body._isPushed, false))
        return;
    // The velocities are set before the torque impulse, which adds to the spin and would otherwise
    // be overwritten. Activating wakes a sleeping body.
    solid.Body().setLinearVelocity(ToBullet(body._velocity));
    solid.Body().setAngularVelocity(ToBullet(body._spin));
    solid.Body().applyTorqueImpulse(ToBullet(std::exchange(body._torqueImpulse, Vector::Zero)));
    solid.Body().activate(true);
}

void Simulation::Present(Collider& obstacle) {
    if (obstacle.IsTrigger())
        return;
    Solid& solid = obstacle.PlacedSolid();
    if (!solid.IsSimulated())
        Enter(obstacle, nullptr);
    if (solid.TakeMove())
        _world.updateSingleAabb(&solid.Body());
}

void Simulation::Connect(RigidBody& body) {
    Joint* joint = body._joint.Get();
    if (!joint || joint->_isLinked || !joint->_connectedBody)
        return;
    // Either body may be out of the world for now; the next step tries again.
    Solid* limb = SimulatedSolid(body);
    Solid* trunk = SimulatedSolid(*joint->_connectedBody);
    if (!limb || !trunk)
        return;

    // Bullet's cone opens about the x axis of these frames.
    auto frameIn = [&](Solid& solid, Quaternion rotation) {
        const btTransform frame(ToBullet(rotation * FromToRotation(Vector::Right, joint->_axis)),
                                ToBullet(body.Position()));
        // The joint's frame at the limb's origin, as seen from the solid, whose own origin is the
        // centre of its shape.
        return solid.Body().getWorldTransform().inverseTimes(frame);
    };
    // The limits count from this pose, not from the one at linking. If the connected object has
    // turned to 10 degrees and the rest rotation is 30, the cone is centred on 40.
    const Quaternion rest = joint->_connectedBody->Object().Rotation() * joint->_restRotation;
    auto cone = std::make_unique<btConeTwistConstraint>(trunk->Body(), limb->Body(), frameIn(*trunk, rest),
                                                        frameIn(*limb, body.Object().Rotation()));
    const float swing = joint->_swing * RadiansPerDegree;
    cone->setLimit(swing, swing, joint->_twist * RadiansPerDegree);
    // `true` stops the two linked bodies from colliding with each other. The world keeps a bare
    // pointer, and `_links` owns the constraint.
    _world.addConstraint(cone.get(), true);
    _links.push_back({joint, std::move(cone)});
    joint->_isLinked = true;
}

void Simulation::ReadBack() {
    for (Mover& mover : _movers) {
        RigidBody& body = *mover.Body;
        Solid* solid = SimulatedSolid(body);
        mover.IsMoved = solid && solid->Body().isActive();
        if (!solid)
            continue;
        body._velocity = FromBullet(solid->Body().getLinearVelocity());
        body._spin = FromBullet(solid->Body().getAngularVelocity());
        if (!mover.IsMoved)
            continue;

        // Poses are worked out for all bodies before any is written, because moving a parent would
        // shift its children's shapes and spoil `before`.
        const Shape& before = body._collider->WorldShape();
        const btTransform& after = solid->Body().getWorldTransform();
        const Quaternion turn = FromBullet(after.getRotation()) * Inverse(before.Rotation);
        // The object's origin turns about the shape's centre. If the centre stays at (0, 1, 0) and
        // the origin was at (0, 0, 0), a quarter turn about z swings the offset (0, -1, 0) to (1,
        // 0, 0) and puts the object at (1, 1, 0).
        mover.Position = FromBullet(after.getOrigin()) + turn * (body.Position() - before.Center);
        mover.Rotation = glm::normalize(turn * body.Object().Rotation());
    }
    // Parents come first, so the pose that a child gets here is not shifted again by its parent's
    // move.
    for (const Mover& mover : _movers) {
        if (!mover.IsMoved)
            continue;
        SceneObject& object = mover.Body->Object();
        object.SetPosition(mover.Position);
        object.SetRotation(mover.Rotation);
        // The solid already stands at the new pose. Without this, `PlacedSolid` would take the
        // write for a move by hand.
        mover.Body->_collider->_solidVersion = object.PoseVersion();
    }
}

void Simulation::FindCollisions() {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        auto* first = static_cast<Collider*>(manifold.getBody0()->getUserPointer());
        auto* second = static_cast<Collider*>(manifold.getBody1()->getUserPointer());
        // The ground has no collider behind it, so touching it is not reported.
        if (!first || !second)
            continue;
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            const btManifoldPoint& contact = manifold.getContactPoint(point);
            // A point with a gap of 0.03 still counts if the solver pushed at it. One such point
            // is enough for the pair.
            if (contact.getDistance() <= TouchDistance || contact.getAppliedImpulse() > 0) {
                _contacts.emplace_back(first, second);
                break;
            }
        }
    }
}

void Simulation::FindOverlaps() {
    for (Collider* trigger : Colliders::Triggers()) {
        // Brings `_low` and `_high` up to date, which are read directly below.
        trigger->WorldShape();
        Colliders::ForEach(_meets[trigger->_layer.Index], [&](Collider& other) {
            // Two triggers do not report each other. The box test comes first, so solids are
            // placed only for close pairs.
            if (!other.IsTrigger() && other.IsNear(trigger->_low, trigger->_high) &&
                trigger->PlacedSolid().Overlaps(other.PlacedSolid()))
                _contacts.emplace_back(trigger, other);
        });
    }
}

void Simulation::AnnounceNewContacts() {
    for (const auto& [first, second] : _contacts) {
        // A pair counts as the same in either order. A touch that lasts through steps 5 to 7 is
        // announced in step 5 alone; after a gap in step 8 it is announced again in step 9.
        if (Contains(_lastContacts, Contact(first, second)) || Contains(_lastContacts, Contact(second, first)))
            continue;
        // Keeps a pair that occurs twice in this step from being announced twice. The next `Step`
        // clears this list, so the addition does not outlast it.
        _lastContacts.emplace_back(first, second);
        // An earlier listener may have switched one off, as a bullet does that is spent on its first victim.
        if (!first->IsRunning() || !second->IsRunning())
            continue;
        Notify(first, second);
        Notify(second, first);
    }
}

} // namespace engine

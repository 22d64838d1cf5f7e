/*
 * Keeps a collider's world-space volume and its Bullet solid in step with its object, on demand.
 * Pose versions tell whether either is stale: `WorldShape` rebuilds the volume, and `PlacedSolid`
 * calls it before it moves or replaces the solid. The subclasses supply the scaled volume about
 * the origin.
 */
#include "engine/physics/collider.h"

#include "engine/physics/colliders.h"
#include "engine/physics/simulation.h"

namespace engine {

REGISTER_CLASS(BoxCollider);
REGISTER_CLASS(SphereCollider);
REGISTER_CLASS(CapsuleCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Bind(Fields& fields) {
    FIELDS(fields, _center, _isTrigger, _tag);
}

void Collider::OnEnable() {
    Colliders::Add(*this);
}

void Collider::OnDisable() {
    Simulation::Withdraw(*this);
    Colliders::Remove(*this);
}

const Shape& Collider::WorldShape() {
    const SceneObject& object = Object();
    if (const uint32_t version = object.PoseVersion(); _shapeVersion != version) {
        _shapeVersion = version;
        _shape = ScaledShape(object.WorldScale());
        _shape.Center = object.LocalToWorld(_center);
        // The shape's own turn, such as that of a capsule along x, is applied first and the
        // object's rotation after it.
        _shape.Rotation = object.Rotation() * _shape.Rotation;
        const Vector3 reach = _shape.Reach();
        _low = _shape.Center - reach;
        _high = _shape.Center + reach;
    }
    return _shape;
}

bool Collider::IsNear(Vector3 low, Vector3 high) {
    WorldShape();
    return _low.x <= high.x && _high.x >= low.x && _low.z <= high.z && _high.z >= low.z && _low.y <= high.y &&
           _high.y >= low.y;
}

Solid& Collider::PlacedSolid() {
    const Shape& shape = WorldShape();
    if (_solidVersion == _shapeVersion)
        return *_solid;

    if (_solid && _solid->Fits(shape)) {
        _solid->MoveTo(shape);
    } else {
        // The old solid may still be in the world with joints that refer to it, so it is taken out
        // before it is destroyed.
        Simulation::Withdraw(*this);
        _solid = std::make_unique<Solid>(shape);
    }
    _solidVersion = _shapeVersion;
    return *_solid;
}

void BoxCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    FIELDS(fields, _size);
}

Shape BoxCollider::ScaledShape(Vector3 scale) const {
    return {.HalfSize = _size * scale * 0.5f};
}

void SphereCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    FIELDS(fields, _radius);
}

Shape SphereCollider::ScaledShape(Vector3 scale) const {
    return {.Radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    FIELDS(fields, _radius, _height, _axis);
}

Shape CapsuleCollider::ScaledShape(Vector3 scale) const {
    const int along = static_cast<int>(_axis);
    // The larger of the two scales across the axis counts. Radius 0.5 and height 2 along y at
    // scale (1, 2, 3) give radius 1.5 and half size 2 * 2 / 2 - 1.5 = 0.5. A capsule too short for
    // its caps becomes a sphere.
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vector3 direction;
    direction[along] = 1;
    return {.Rotation = FromToRotation(Vector::Up, direction),
            .HalfSize = {0, std::max(_height * scale[along] / 2 - radius, 0.0f), 0},
            .Radius = radius};
}

} // namespace engine

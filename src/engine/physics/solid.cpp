/*
 * Turns a `Shape` into a Bullet collision shape with a massless body, and answers overlap, ray and
 * box queries against that pair directly, with no need of a Bullet world. The dimensions are fixed
 * at construction and only the pose changes afterwards. So a caller asks `Fits` first, and then
 * either calls `MoveTo` or builds a new solid. The queries read the pose from the body, so they
 * see whatever `MoveTo` set last.
 */
#include "engine/physics/solid.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace engine {
namespace {

/// Metres. World scales waver in their last digits as bones turn, which is no reason to build a new solid.
constexpr float SizeTolerance = 0.002f;

// The radius is tested first, so a flat box with a half height of 0 stays a box, thickened to the
// tolerance. Bullet's capsule height leaves out the caps: radius 0.5 with half height 1 gives 2
// for the cylinder and 3 overall.
std::unique_ptr<btConvexShape> MakeShape(const Shape& shape) {
    if (shape.Radius == 0)
        return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.HalfSize, SizeTolerance)));
    if (shape.HalfSize.y == 0)
        return std::make_unique<btSphereShape>(shape.Radius);
    return std::make_unique<btCapsuleShape>(shape.Radius, 2 * shape.HalfSize.y);
}

btTransform Unturned(Vector3 position) {
    return btTransform(btMatrix3x3::getIdentity(), ToBullet(position));
}

// The depth solver lets shapes that interpenetrate report a negative distance. Bare contact, at
// distance 0, counts as overlap too.
bool Overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btPointCollector closest;
    btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, closest, nullptr);
    // Shapes that coincide exactly have no closest points at all.
    return !closest.m_hasResult || closest.m_distance <= 0;
}

} // namespace

// `_body` keeps a raw pointer to the shape, so `_shape` must stay declared before it. Mass 0 makes
// the body immovable to forces.
Solid::Solid(const Shape& shape)
    : _halfSize(shape.HalfSize), _radius(shape.Radius), _shape(MakeShape(shape)), _body(0, nullptr, _shape.get()) {
    MoveTo(shape);
}

bool Solid::Fits(const Shape& shape) const {
    // The two differences share one tolerance: 1 mm in half size and 1.5 mm in radius together are
    // too much.
    return glm::distance(shape.HalfSize, _halfSize) + std::abs(shape.Radius - _radius) < SizeTolerance;
}

void Solid::MoveTo(const Shape& shape) {
    _body.setCenterOfMassTransform(btTransform(ToBullet(shape.Rotation), ToBullet(shape.Center)));
    // The constructor comes through here as well, so a new solid reports a move the first time it
    // is asked.
    _isMoved = true;
}

bool Solid::Overlaps(const Solid& other) const {
    return Overlap(*_shape, _body.getWorldTransform(), *other._shape, other._body.getWorldTransform());
}

std::optional<Touch> Solid::CastRay(Vector3 from, Vector3 to) {
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(Unturned(from), Unturned(to), &_body, _shape.get(), _body.getWorldTransform(),
                                    result);
    if (!result.hasHit())
        return std::nullopt;
    return Touch{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld), result.m_closestHitFraction};
}

std::optional<Touch> Solid::CastBox(Vector3 halfSize, Vector3 from, Vector3 to) {
    const btBoxShape box(ToBullet(halfSize));
    // A box that overlaps at the start is answered here, with fraction 0 and a normal that points
    // back along the path.
    if (Overlap(box, Unturned(from), *_shape, _body.getWorldTransform()))
        return Touch{from, Normalized(from - to), 0};

    btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from), ToBullet(to));
    btCollisionWorld::objectQuerySingle(&box, Unturned(from), Unturned(to), &_body, _shape.get(),
                                        _body.getWorldTransform(), result, 0);
    if (!result.hasHit())
        return std::nullopt;
    return Touch{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld), result.m_closestHitFraction};
}

} // namespace engine

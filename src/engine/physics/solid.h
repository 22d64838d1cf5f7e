#pragma once

#include "engine/physics/shape.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <utility>

namespace engine {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Where a cast first touches a solid.
struct Touch {
    Vector3 Point;
    Vector3 Normal;
    float Fraction = 0; ///< Of the cast's length.
};

/// A `Shape` in the form that Bullet tests and simulates.
class Solid {
public:
    explicit Solid(const Shape& shape);

    /// Whether this solid can stand for `shape`, which differs from its own in pose alone.
    bool Fits(const Shape& shape) const;
    void MoveTo(const Shape& shape);

    bool Overlaps(const Solid& other) const;
    std::optional<Touch> CastRay(Vector3 from, Vector3 to);
    std::optional<Touch> CastBox(Vector3 halfSize, Vector3 from, Vector3 to);

    btRigidBody& Body() { return _body; }
    bool IsSimulated() const { return _body.isInWorld(); }
    /// Whether it has been moved by hand since this was last asked.
    bool TakeMove() { return std::exchange(_isMoved, false); }

private:
    Vector3 _halfSize;
    float _radius;
    std::unique_ptr<btConvexShape> _shape;
    btRigidBody _body;
    bool _isMoved = false;
};

} // namespace engine

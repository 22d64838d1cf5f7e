#pragma once

#include "engine/core/math.h"

namespace engine {

/// A collider's volume in world space: every point within `Radius` of a box. A box has no radius, a sphere no size, and
/// a capsule a size along y alone.
struct Shape {
    Vector3 Center;
    Quaternion Rotation;
    Vector3 HalfSize;
    float Radius = 0;

    bool Contains(Vector3 point) const {
        const Vector3 local = Inverse(Rotation) * (point - Center);
        return Length(glm::max(glm::abs(local) - HalfSize, 0.0f)) <= Radius;
    }

    /// Half the size of the upright box that encloses the shape.
    Vector3 Reach() const {
        const glm::mat3 axes = glm::mat3_cast(Rotation);
        return glm::abs(axes[0]) * HalfSize.x + glm::abs(axes[1]) * HalfSize.y + glm::abs(axes[2]) * HalfSize.z +
               Radius;
    }
};

} // namespace engine

#pragma once

#include "engine/core/math.h"

#include <array>
#include <limits>

namespace engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vector3 Min{std::numeric_limits<float>::max()};
    Vector3 Max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vector3 center, Vector3 extents) { return {center - extents, center + extents}; }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vector3 Center() const { return (Min + Max) * 0.5f; }
    /// Half the size.
    Vector3 Extents() const { return (Max - Min) * 0.5f; }

    /// Grows to hold the point, and everything within `margin` of it.
    void Include(Vector3 point, float margin = 0) {
        Min = glm::min(Min, point - margin);
        Max = glm::max(Max, point + margin);
    }

    /// The smallest box that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// Errs towards true near the frustum's edges.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> _planes;
};

} // namespace engine

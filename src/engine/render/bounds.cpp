/*
 * Moves boxes between spaces and tests them against the six planes of a view, working from centre
 * and half size rather than from eight corners.
 */
#include "engine/render/bounds.h"

namespace engine {

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // An empty box has inverted limits, and its half size would overflow.
    if (IsEmpty())
        return {};
    const Vector3 extents = Extents();
    // Absolute values stop the turned axes from cancelling out: half sizes of 1 turned 45 degrees
    // about y become 1.41 in x and z.
    return Around(matrix * Vector4(Center(), 1), glm::abs(Vector3(matrix[0])) * extents.x +
                                                     glm::abs(Vector3(matrix[1])) * extents.y +
                                                     glm::abs(Vector3(matrix[2])) * extents.z);
}

Frustum::Frustum(const Matrix4& viewProjection) {
    // GLM stores columns, and the planes are sums of rows.
    const Matrix4 rows = glm::transpose(viewProjection);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty())
        return false;
    const Vector3 center = bounds.Center();
    const Vector3 extents = bounds.Extents();
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        // Takes the corner farthest along the normal. Only the sign matters, so the planes need no
        // normalizing.
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

} // namespace engine

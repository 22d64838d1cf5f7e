/*
 * Builds vector and quaternion helpers on glm, taking and giving degrees and using radians only
 * around the trigonometry. Directions pass through one normalising helper that gives zero for very
 * short vectors. The rotation builders rely on that zero to notice a missing or parallel
 * direction.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class V>
V UnitOrZero(V v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : V(0);
}

} // namespace

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vector2 Normalized(Vector2 v) {
    return UnitOrZero(v);
}

Vector3 Normalized(Vector3 v) {
    return UnitOrZero(v);
}

Vector3 ClampLength(Vector3 v, float maxLength) {
    return SquaredLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float Angle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * DegreesPerRadian;
}

Quaternion Euler(Vector3 angles) {
    return AngleAxis(angles.y, Vector::Up) * AngleAxis(angles.x, Vector::Right) * AngleAxis(angles.z, Vector::Forward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where forward ends up, (sin y cos x, -sin x, cos y cos x), so this is
    // the size of cos x.
    const float level = std::hypot(m[2].x, m[2].z);
    Vector3 radians{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // -90 becomes 270, while a rounding error such as -0.00005 becomes 0 and not nearly 360.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.0f); };
    const Vector3 degrees = radians * DegreesPerRadian;
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector::Zero ? Quaternion() : glm::angleAxis(angle * RadiansPerDegree, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(Cross(up, z));
    if (x == Vector::Zero)
        return FromToRotation(Vector::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // Opposite directions have a vanishing cross product, so a half turn is made about some axis
    // square to `from`.
    if (cosine < -0.999999f)
        return AngleAxis(180, Cross(from, std::abs(from.x) < 0.9f ? Vector::Right : Vector::Up));
    // Adding 1 to the cosine halves the angle: for 90 degrees, 1 and a unit axis normalise to the
    // cosine and sine of 45.
    return glm::normalize(Quaternion(1 + cosine, Cross(from, to)));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negative are the same turn; dropping the sign of w measures 270 degrees
    // as 90.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * DegreesPerRadian;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    // With the two 90 degrees apart, a limit of 30 goes a third of the way.
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

Matrix4 PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace engine

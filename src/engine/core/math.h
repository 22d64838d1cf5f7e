#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles are degrees.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat; ///< No rotation by default.
using Matrix4 = glm::mat4;

namespace Vector {
inline const Vector3 Zero{0, 0, 0};
inline const Vector3 One{1, 1, 1};
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Left{-1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Down{0, -1, 0};
inline const Vector3 Forward{0, 0, 1};
inline const Vector3 Back{0, 0, -1};
} // namespace Vector

constexpr float Pi = 3.14159265358979f;
constexpr float RadiansPerDegree = Pi / 180;
constexpr float DegreesPerRadian = 57.29578f;

/// An upright rectangle, given by its lower left corner and its size.
struct Rect {
    Vector2 Min;
    Vector2 Size;

    Vector2 Max() const { return Min + Size; }
    Vector2 Center() const { return Min + Size * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x < Max().x && point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// Rounds half to even.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// Unlike `std::clamp` it bears an empty range, where a value below `low` gives `low`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}
/// `t` is held within 0 and 1.
template <class T>
T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float MoveTowards(float from, float to, float maxStep);

inline float Dot(Vector2 a, Vector2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}
inline float SquaredLength(Vector2 v) {
    return Dot(v, v);
}
inline float SquaredLength(Vector3 v) {
    return Dot(v, v);
}
inline float Length(Vector2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vector3 v) {
    return std::sqrt(Dot(v, v));
}
inline float SquaredDistance(Vector3 a, Vector3 b) {
    return SquaredLength(a - b);
}
inline float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}
inline float Distance(Vector3 a, Vector3 b) {
    return Length(a - b);
}
inline Vector3 WithY(Vector3 v, float y) {
    return {v.x, y, v.z};
}

/// A vector no longer than 1e-5 gives zero.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
inline Vector3 Reflect(Vector3 direction, Vector3 normal) {
    return glm::reflect(direction, normal);
}
/// From 0 to 180; 0 when either vector is zero.
float Angle(Vector3 a, Vector3 b);

/// Rolls about z, then pitches about x, then yaws about y.
Quaternion Euler(Vector3 angles);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The reverse of `Euler`; each angle is from 0 to 360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// Turns z to `forward`. A zero direction gives no rotation, and one along `up` takes the shortest turn.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
inline Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}
float Angle(Quaternion a, Quaternion b);
/// Both take the short way round, with `t` held within 0 and 1.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);

/// Scales, then rotates, then moves.
Matrix4 PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

} // namespace engine

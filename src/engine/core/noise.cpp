/*
 * Blends the pull of four unit slopes, one hashed from each corner of the point's cell, first
 * along x and then along y, keeping no table or state.
 */
#include "engine/core/noise.h"

#include "engine/core/math.h"

#include <cstdint>

namespace engine {
namespace {

Vector2 SlopeAt(Vector2 corner) {
    // Negative corners go through a signed integer, since casting a negative float straight to
    // unsigned is undefined.
    const auto bits = [](float whole) { return static_cast<uint32_t>(static_cast<int64_t>(whole)); };
    uint32_t hash = bits(corner.x) * 0x9E3779B1u + bits(corner.y) * 0x85EBCA77u + 0x27D4EB2Fu;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash ^= hash >> 13;
    const float angle = static_cast<float>(hash & 0xFFFF) * (2 * Pi / 0x10000);
    return {std::cos(angle), std::sin(angle)};
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float PerlinNoise(float x, float y) {
    const Vector2 cell = glm::floor(Vector2(x, y));
    const Vector2 inside = Vector2(x, y) - cell;
    const auto from = [&](Vector2 corner) { return Dot(SlopeAt(cell + corner), inside - corner); };
    const float low = Lerp(from({0, 0}), from({1, 0}), Fade(inside.x));
    const float high = Lerp(from({0, 1}), from({1, 1}), Fade(inside.x));
    // Unit slopes keep the blend within about 0.707 either way, which this factor brings to 0.5.
    return Clamp01(0.5f + Lerp(low, high, Fade(inside.y)) * std::sqrt(0.5f));
}

} // namespace engine

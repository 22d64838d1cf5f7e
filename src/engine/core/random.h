#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace engine {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint32_t Bits();
    /// From `min` up to but without `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 to 1, both included.
    float Value();
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    uint64_t _state;
};

/// The stream that decides what happens in the game.
class Random {
public:
    static void Seed(uint64_t seed);
    static RandomStream& Stream();
    /// The stream for what is only seen or heard. Draws from it may depend on drawing, and never change the game.
    static RandomStream& Cosmetic();

    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static float Value() { return Stream().Value(); }
    static Vector2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
};

} // namespace engine

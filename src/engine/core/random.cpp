/*
 * Turns a 64-bit counter, scrambled at each draw, into integers, floats and points, and keeps two
 * separate process-wide streams that are seeded together. Both are forgotten with the other
 * globals.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"

namespace engine {
namespace {

Global<RandomStream> game;
Global<RandomStream> cosmetic;

} // namespace

// SplitMix64.
uint32_t RandomStream::Bits() {
    uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int RandomStream::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    // Scales 32 random bits to the range without a division: for 0 to 10, bits of 0x80000000 give
    // 5.
    return static_cast<int>(min + static_cast<int64_t>((Bits() * count) >> 32));
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Bits() >> 8) / 0xFFFFFF;
}

Vector2 RandomStream::InsideUnitCircle() {
    // Points outside the circle are drawn again, so the number of draws used varies.
    for (;;)
        if (const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; SquaredLength(point) <= 1)
            return point;
}

Vector3 RandomStream::InsideUnitSphere() {
    for (;;)
        if (const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; SquaredLength(point) <= 1)
            return point;
}

void Random::Seed(uint64_t seed) {
    *game = RandomStream(seed);
    *cosmetic = RandomStream(~seed);
}

RandomStream& Random::Stream() {
    return *game;
}

RandomStream& Random::Cosmetic() {
    return *cosmetic;
}

} // namespace engine

/*
 * Makes the raw waves, one sample per call of Oscillator::Next. The pitched waves read a phase
 * counted in cycles, while Noise, Rumble and Crackle draw on the generator shared with the caller.
 */
#include "bake/sound/oscillator.h"

#include "bake/sound/signal.h"

#include <cmath>
#include <numbers>
#include <span>

namespace bake {
namespace {

struct Overtone {
    float Ratio;
    float Gain;
    float Damping; ///< How much faster than the note it dies.
};

constexpr Overtone BellTones[] = {{1, 1, 0}, {2.003f, 0.4f, 2}, {3.01f, 0.22f, 4}, {4.2f, 0.14f, 7}};
constexpr Overtone MetalTones[] = {{1, 1, 0},        {1.47f, 0.8f, 0.5f}, {2.09f, 0.9f, 1}, {2.56f, 0.6f, 2},
                                   {3.39f, 0.6f, 3}, {4.71f, 0.45f, 5},   {6.13f, 0.3f, 8}};

float Sine(double cycles) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * cycles));
}

/// A saw whose jump is spread over a sample either side, so that high notes do not alias.
float Saw(double cycles, float step) {
    // Rounding down, not towards 0, keeps the phase right when a shift makes it negative: -0.25
    // becomes 0.75.
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    float sample = 2 * phase - 1;
    if (phase < step)
        sample += (1 - phase / step) * (1 - phase / step);
    else if (phase > 1 - step)
        sample -= (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return sample;
}

float Ring(std::span<const Overtone> overtones, double cycles, float step, float progress) {
    float sample = 0;
    // Leaves out overtones close to or above half the sample rate, which would fold back as false
    // tones.
    for (const Overtone& overtone : overtones)
        if (step * overtone.Ratio < 0.45f)
            sample += Sine(cycles * overtone.Ratio) * overtone.Gain * std::exp(-overtone.Damping * progress);
    return sample;
}

} // namespace

float Jitter(std::mt19937& random) {
    // The top 24 bits fit a float exactly, so no rounding can reach 1.
    return static_cast<float>(random() >> 8) / (1 << 23) - 1;
}

float Oscillator::Next(float pitch, float progress, float shift) {
    const float step = pitch / SampleRate;
    const double cycles = _cycles + shift;
    // Only the pitch adds to the stored phase; `shift` bends this one sample and leaves no drift.
    _cycles += step;
    switch (_wave) {
    case Wave::Sine: return Sine(cycles);
    case Wave::Triangle: return std::asin(Sine(cycles)) * 2 / std::numbers::pi_v<float>;
    case Wave::Saw: return Saw(cycles, step);
    // Two saws half a cycle apart cancel to a flat -1 and then 1, and keep the softened jumps.
    case Wave::Square: return Saw(cycles, step) - Saw(cycles + 0.5, step);
    case Wave::Bell: return Ring(BellTones, cycles, step, progress);
    case Wave::Metal: return Ring(MetalTones, cycles, step, progress);
    case Wave::Noise: return Jitter(_random);
    case Wave::Rumble: return _level = _level * 0.985f + Jitter(_random);
    case Wave::Crackle:
        // The test passes with a probability of `step`, which makes `pitch` ticks a second on
        // average.
        _level = std::abs(Jitter(_random)) < step ? Jitter(_random) : _level * 0.98f;
        return _level * Jitter(_random);
    }
    return 0;
}

} // namespace bake

#pragma once

#include <random>

namespace bake {

enum class Wave {
    Sine,
    Triangle,
    Saw,
    Square,
    Bell,    ///< A chime whose overtones fade first.
    Metal,   ///< Struck steel: overtones that fit no scale.
    Noise,   ///< White; it has no pitch.
    Rumble,  ///< Noise with its weight in the bass.
    Crackle, ///< Random ticks; the pitch is their number a second.
};

/// The raw tone of one note of a layer, a sample at a time.
class Oscillator {
public:
    Oscillator(Wave wave, std::mt19937& random) : _wave(wave), _random(random) {}

    /// `pitch` is in hertz, `progress` runs from 0 to 1 over the note, and `shift` bends the phase, in cycles.
    float Next(float pitch, float progress, float shift);

private:
    Wave _wave;
    std::mt19937& _random;
    double _cycles = 0;
    float _level = 0; ///< What a rumble or a tick carries over from the last sample.
};

/// Evenly spread over [-1, 1), and the same with every standard library.
float Jitter(std::mt19937& random);

} // namespace bake

#pragma once

#include <cstddef>
#include <vector>

namespace bake {

constexpr int SampleRate = 44100;

/// One channel of sound; 1 is full scale.
using Signal = std::vector<float>;

/// A whole sound: one signal, or left and right of the same length.
using Recording = std::vector<Signal>;

std::size_t SamplesIn(double seconds);
float FromDecibels(float decibels);
float ToDecibels(float gain);
float FromSemitones(float semitones);

float Peak(const Signal& signal);
void Scale(Signal& signal, float gain);

/// Scales `signal` to a peak of 1, unless it is silent.
void Normalise(Signal& signal);

/// Adds `part` to `mix` from the sample `start` on. The mix grows as needed.
void MixInto(Signal& mix, const Signal& part, float gain, std::size_t start = 0);

/// A two-pole state-variable filter, which stays stable however fast its cutoff is swept.
class Filter {
public:
    struct Bands {
        float Low, Band, High;
    };

    /// The resonance at which the filter has no peak.
    static constexpr float Flat = 0.707f;

    /// `cutoff` is in hertz; `resonance` is the quality factor.
    void Tune(float cutoff, float resonance = Flat);
    Bands Process(float sample);

private:
    float _gain = 0;
    float _damping = 1;
    float _bandState = 0;
    float _lowState = 0;
};

/// Rounds off the peaks as an overdriven amplifier does. 1 is warm and 5 harsh; 0 leaves the signal alone.
void Overdrive(Signal& signal, float drive);

/// Adds repeats `delay` seconds apart, each duller than the last and `feedback` (below 1) times as strong.
void AddEcho(Signal& signal, float delay, float feedback);

/// What a room gives back of `dry`, at about the same power, dying away over `length` seconds. Each `ear` hears a
/// slightly different room, which is what makes it wide.
Signal Reverberation(const Signal& dry, float length, int ear = 0);

} // namespace bake

#include "bake/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

/// 60 dB down: where an echo or a room counts as having died away.
constexpr float DiedAway = 0.001f;

/// The share of the last sample that a reflection keeps; walls swallow high notes first.
constexpr float WallDullness = 0.35f;

/// Delays in samples. They share no factors, so that the room favours no note.
constexpr int WallDelays[] = {1061, 1153, 1259, 1361, 1451, 1543, 1637, 1741};
constexpr int DiffuserDelays[] = {211, 337, 457, 571};
constexpr int EarOffset = 26;

/// `dry` as it comes back again and again from a wall `delay` samples away.
Signal Reflections(const Signal& dry, std::size_t size, std::size_t delay, float feedback) {
    Signal wet(size);
    float dulled = 0;
    for (std::size_t i = delay; i < size; ++i) {
        const std::size_t earlier = i - delay;
        dulled = std::lerp(wet[earlier] + (earlier < dry.size() ? dry[earlier] : 0), dulled, WallDullness);
        // Denormal numbers are very slow, and long silences would be full of them.
        if (std::abs(dulled) < 1e-12f)
            dulled = 0;
        wet[i] = dulled * feedback;
    }
    return wet;
}

/// An all-pass filter: smears single reflections into a wash.
void Diffuse(Signal& signal, std::size_t delay) {
    constexpr float Feedback = 0.6f;
    Signal line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = signal[i] + slot * Feedback;
        signal[i] = slot - fed * Feedback;
        slot = std::abs(fed) < 1e-12f ? 0 : fed;
    }
}

double Energy(const Signal& signal) {
    double sum = 0;
    for (float sample : signal)
        sum += sample * sample;
    return sum;
}

} // namespace

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * SampleRate));
}

float FromDecibels(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float ToDecibels(float gain) {
    return 20 * std::log10(std::max(gain, 1e-10f));
}

float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal)
        sample *= gain;
}

void Normalise(Signal& signal) {
    if (const float peak = Peak(signal); peak > 0)
        Scale(signal, 1 / peak);
}

void MixInto(Signal& mix, const Signal& part, float gain, std::size_t start) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        mix[start + i] += part[i] * gain;
}

void Filter::Tune(float cutoff, float resonance) {
    _gain = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff / SampleRate, 0.f, 0.45f));
    _damping = 1 / resonance;
}

Filter::Bands Filter::Process(float sample) {
    const float high = (sample - (_damping + _gain) * _bandState - _lowState) / (1 + _gain * (_damping + _gain));
    const float band = _gain * high + _bandState;
    const float low = _gain * band + _lowState;
    _bandState = _gain * high + band;
    _lowState = _gain * band + low;
    if (std::abs(_bandState) + std::abs(_lowState) < 1e-12f)
        _bandState = _lowState = 0;
    return {low, band * _damping, high};
}

void Overdrive(Signal& signal, float drive) {
    if (drive <= 0)
        return;
    Normalise(signal);
    for (float& sample : signal)
        sample = std::tanh(sample * drive);
}

void AddEcho(Signal& signal, float delay, float feedback) {
    if (delay <= 0 || feedback <= 0)
        return;
    const float repeats = std::log(DiedAway) / std::log(feedback);
    MixInto(signal, Reflections(signal, signal.size() + SamplesIn(delay * repeats), SamplesIn(delay), feedback), 1);
}

Signal Reverberation(const Signal& dry, float length, int ear) {
    // Bass that rings on is only mud.
    constexpr float LowestRinging = 220;
    Filter filter;
    filter.Tune(LowestRinging);
    Signal thinned = dry;
    for (float& sample : thinned)
        sample = filter.Process(sample).High;

    Signal wet;
    for (int delay : WallDelays) {
        delay += ear * EarOffset;
        const float feedback = std::pow(DiedAway, static_cast<float>(delay) / (length * SampleRate));
        MixInto(wet, Reflections(thinned, dry.size() + SamplesIn(length), delay, feedback), 1);
    }
    for (int delay : DiffuserDelays)
        Diffuse(wet, delay + ear * EarOffset);
    if (const double energy = Energy(wet); energy > 0)
        Scale(wet, static_cast<float>(std::sqrt(Energy(thinned) / energy)));
    return wet;
}

} // namespace bake

#include "bake/sound/mastering.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

// All in decibels.
constexpr float Ceiling = -2; ///< Leaves room for the overshoot of lossy coding.
constexpr float MostLimiting = 6;

/// The most that the limiter's gain moves in one sample: towards a peak, and back up after it.
constexpr float LimiterAttack = 1 / (0.004f * SampleRate);
constexpr float LimiterRelease = 1 / (0.08f * SampleRate);

/// Power of each sample as the ear weighs it, averaged over the channels.
Signal WeightedPower(const Recording& recording) {
    constexpr float BassEdge = 100, TrebleEdge = 1500, TrebleBoost = 1.6f;
    Signal power(recording.front().size());
    for (const Signal& channel : recording) {
        Filter bass, treble;
        bass.Tune(BassEdge);
        treble.Tune(TrebleEdge);
        for (std::size_t i = 0; i < power.size(); ++i) {
            const auto bands = treble.Process(bass.Process(channel[i]).High);
            const float weighted = bands.Low + bands.Band * std::sqrt(TrebleBoost) + bands.High * TrebleBoost;
            power[i] += weighted * weighted / static_cast<float>(recording.size());
        }
    }
    return power;
}

/// The gain of each sample that keeps every channel under the ceiling without sudden jumps.
Signal LimiterGains(const Recording& recording) {
    const float ceiling = FromDecibels(Ceiling);
    const std::size_t size = recording.front().size();
    Signal gains(size, 1);
    for (const Signal& channel : recording)
        for (std::size_t i = 0; i < size; ++i)
            gains[i] = std::min(gains[i], ceiling / std::max(std::abs(channel[i]), ceiling));

    // The first lap finds the gain to carry over the seam into the second.
    float rising = 1, falling = 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (float& gain : gains)
            gain = rising = std::min(gain, rising + LimiterRelease);
        for (auto gain = gains.rbegin(); gain != gains.rend(); ++gain)
            *gain = falling = std::min(*gain, falling + LimiterAttack);
    }
    return gains;
}

} // namespace

float Loudness(const Recording& recording, float window) {
    const Signal power = WeightedPower(recording);
    const std::size_t span = SamplesIn(window);
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i >= span ? power[i - span] : 0);
        loudest = std::max(loudest, sum);
    }
    return ToDecibels(static_cast<float>(std::sqrt(loudest / static_cast<double>(span))));
}

void Master(Recording& recording, float loudness, float window) {
    const float measured = Loudness(recording, window);
    if (measured < Silence || loudness < Silence)
        throw std::runtime_error("it is silent");
    for (Signal& channel : recording)
        Scale(channel, FromDecibels(loudness - measured));

    const Signal gains = LimiterGains(recording);
    if (const float excess = -ToDecibels(std::ranges::min(gains)) - MostLimiting; excess > 0)
        throw std::runtime_error(fmt::format("it clips: lower its Loudness by {:.1f}, or add Drive", excess));
    for (Signal& channel : recording)
        for (std::size_t i = 0; i < channel.size(); ++i)
            channel[i] *= gains[i];
}

void TrimTail(Recording& recording) {
    const float threshold = FromDecibels(Silence);
    std::size_t size = 0;
    for (const Signal& channel : recording) {
        const auto last =
            std::find_if(channel.rbegin(), channel.rend(), [&](float sample) { return std::abs(sample) > threshold; });
        size = std::max(size, static_cast<std::size_t>(channel.rend() - last));
    }
    for (Signal& channel : recording)
        channel.resize(size);
}

} // namespace bake

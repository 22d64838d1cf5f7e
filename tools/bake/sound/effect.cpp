/*
 * Turns an effect's recipe into samples. Effect::Synthesise has PlayLayer render each layer: every
 * strike starts as a raw tone, passes through swept filters, formants, drive and an envelope, and
 * is mixed in at its own time. The sum of the layers then gets drive, echo, room and a closing
 * high-pass. One random generator runs through all of this, so a draw added, dropped or moved
 * changes the noise that follows it. The OnLoaded methods refuse values that would break the
 * arithmetic, such as a frequency of 0.
 */
#include "bake/sound/effect.h"

#include <numbers>

namespace bake {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float LongestSeconds = 10;
constexpr float FormantResonance = 5;
constexpr float VariantGainJitter = 0.15f;
constexpr float LowestAudible = 28; ///< Hertz. What lies below only takes up headroom.
/// Seconds at the very end of every note over which it fades out, so that no note stops with a click, however it
/// decays.
constexpr float Release = 0.003f;

void Require(bool holds, const char* complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

// Moves between points by ratio, not by difference, so a glide crosses equal intervals in equal
// times: {400, 100} at 0.5 gives 200, not 250. This needs points above 0.
float ValueAt(const Contour& contour, float progress) {
    if (contour.size() < 2)
        return contour.empty() ? 0 : contour[0];
    const float place = progress * static_cast<float>(contour.size() - 1);
    // At progress 1 the place is the last point itself; the limit keeps `from + 1` inside the
    // contour.
    const size_t from = std::min(static_cast<size_t>(place), contour.size() - 2);
    return contour[from] * std::pow(contour[from + 1] / contour[from], place - static_cast<float>(from));
}

/// How far along its contours a note is at each sample, from 0 to 1.
float ProgressOf(const Layer& layer, size_t sample, size_t size) {
    // A Glide of 2 puts the middle of the note only a quarter of the way along, so most of the
    // movement comes late.
    return std::pow(static_cast<float>(sample) / static_cast<float>(size), layer.Glide);
}

float SecondsAt(size_t sample) {
    return static_cast<float>(sample) / SampleRate;
}

Signal Oscillate(const Layer& layer, float tuning, std::mt19937& random) {
    Signal note(SamplesIn(layer.Length));
    Oscillator oscillator(layer.Wave, random);
    float modulator = 0;
    for (size_t i = 0; i < note.size(); ++i) {
        const float vibrato = FromSemitones(layer.Vibrato.Depth * std::sin(Tau * layer.Vibrato.Rate * SecondsAt(i)));
        const float pitch = ValueAt(layer.Pitch, ProgressOf(layer, i, note.size())) * tuning * vibrato;
        // Adding up phase, wrapped at one cycle, keeps the modulator continuous while the pitch
        // moves. Index is in radians, hence the division by Tau to get the cycles that Next takes.
        modulator = std::fmod(modulator + pitch * layer.Fm.Ratio / SampleRate, 1.f);
        note[i] = oscillator.Next(pitch, SecondsAt(i) / layer.Length, layer.Fm.Index * std::sin(Tau * modulator) / Tau);
    }
    return note;
}

// Retunes one filter at each sample and keeps its state, so the cutoff moves smoothly. Scaling the
// cutoff by `tuning` keeps the timbre alike on every step and variant.
void Sweep(Signal& note, const Layer& layer, const Contour& cutoff, float tuning, float Filter::Bands::* band) {
    if (cutoff.empty())
        return;
    Filter filter;
    for (size_t i = 0; i < note.size(); ++i) {
        filter.Tune(ValueAt(cutoff, ProgressOf(layer, i, note.size())) * tuning, layer.Resonance);
        note[i] = filter.Process(note[i]).*band;
    }
}

// Takes its own copy, so Voice can run the same note through several formants side by side.
Signal Filtered(Signal signal, float cutoff, float resonance, float Filter::Bands::* band) {
    Filter filter;
    filter.Tune(cutoff, resonance);
    for (float& sample : signal)
        sample = filter.Process(sample).*band;
    return signal;
}

/// Resonances like those of a throat, which turn a buzz into a vowel.
void Voice(Signal& note, const std::vector<float>& formants) {
    Signal voiced;
    for (float formant : formants)
        MixInto(voiced, Filtered(note, formant, FormantResonance, &Filter::Bands::Band), 1);
    if (!formants.empty())
        note = std::move(voiced);
}

void Envelop(Signal& note, const Layer& layer) {
    for (size_t i = 0; i < note.size(); ++i) {
        const float time = SecondsAt(i);
        const float remaining = std::max(layer.Length - time, 0.f);
        // Falls from 1 when the attack ends to 0 at Length, so the decay joins the attack without
        // a jump. `remaining` is held at 0 or more because a negative base would make std::pow
        // return NaN.
        const float left = remaining / (layer.Length - layer.Attack);
        const float dip = layer.Tremolo.Depth * (1 - std::cos(Tau * layer.Tremolo.Rate * time)) / 2;
        const float release = std::min(remaining / Release, 1.f);
        note[i] *= (time < layer.Attack ? time / layer.Attack : std::pow(left, layer.Decay)) * (1 - dip) * release;
    }
}

/// All the layer's notes together, with a peak of 1.
Signal PlayLayer(const Layer& layer, float detuning, std::mt19937& random) {
    Signal whole;
    for (size_t i = 0; i < layer.At.size(); ++i) {
        // Steps repeat when there are more strikes than steps: {0, 12} over three strikes plays 0,
        // 12, 0.
        const float tuning = FromSemitones(detuning + layer.Steps[i % layer.Steps.size()]);
        Signal note = Oscillate(layer, tuning, random);
        Sweep(note, layer, layer.LowPass, tuning, &Filter::Bands::Low);
        Sweep(note, layer, layer.HighPass, tuning, &Filter::Bands::High);
        Sweep(note, layer, layer.BandPass, tuning, &Filter::Bands::Band);
        Voice(note, layer.Formants);
        // Drive comes before the envelope, so the distortion stays equally strong while the note
        // dies away.
        Overdrive(note, layer.Drive);
        Envelop(note, layer);
        MixInto(whole, note, std::pow(layer.Fade, static_cast<float>(i)), SamplesIn(layer.At[i]));
    }
    Normalise(whole);
    return whole;
}

} // namespace

void Layer::Bind(engine::Fields& fields) {
    FIELDS(fields, Wave, Pitch, Glide, Vibrato, Tremolo, Fm, At, Steps, Fade, Length, Attack, Decay, LowPass, HighPass,
           BandPass, Resonance, Formants, Drive, Gain);
}

void Layer::OnLoaded() const {
    // Envelop divides by the difference of these two.
    Require(Attack >= 0 && Length > Attack, "Length must be more than Attack");
    Require(!At.empty() && !Steps.empty(), "At and Steps cannot be empty");
    Require(std::ranges::max(At) + Length <= LongestSeconds, "an effect lasts ten seconds at most");
    Require(Glide > 0 && Decay > 0 && Resonance > 0, "Glide, Decay and Resonance must be above 0");
    // Checked both ways: a Noise or Rumble with a Pitch is refused too.
    Require(Pitch.empty() == (Wave == Wave::Noise || Wave == Wave::Rumble),
            "all waves but Noise and Rumble take a Pitch");
    for (const Contour* contour : {&Pitch, &LowPass, &HighPass, &BandPass, &Formants})
        Require(contour->empty() || std::ranges::min(*contour) > 0, "a frequency must be above 0");
}

void Effect::Bind(engine::Fields& fields) {
    FIELDS(fields, Loudness, Variants, Spread, Layers, Drive, Echo, Room);
}

void Effect::OnLoaded() const {
    Require(Variants >= 1, "Variants must be 1 or more");
    // The echo's tail grows steeply as Feedback nears 1: at 0.9 it takes about 66 repeats to fall
    // by 60 dB.
    Require(Echo.Feedback <= 0.9f, "an echo's Feedback is 0.9 at most");
}

Signal Effect::Synthesise(int variant) const {
    std::mt19937 random(variant + 1);
    const bool isVaried = Variants > 1;
    // Spaces the variants evenly from -Spread to +Spread semitones: three with a Spread of 0.8 get
    // -0.8, 0 and 0.8. A single variant would divide by 0, so it stays untuned.
    const float detuning = isVaried ? Spread * (2.f * variant / (Variants - 1) - 1) : 0;

    Signal mix;
    for (const Layer& layer : Layers) {
        const float gain = layer.Gain * (isVaried ? 1 + VariantGainJitter * Jitter(random) : 1);
        MixInto(mix, PlayLayer(layer, detuning, random), gain);
    }
    Overdrive(mix, Drive);
    AddEcho(mix, Echo.Delay, Echo.Feedback);
    // The reverberation is finished before MixInto lengthens `mix`, and it includes the echoes.
    if (Room.Length > 0)
        MixInto(mix, Reverberation(mix, Room.Length), Room.Mix);
    return Filtered(std::move(mix), LowestAudible, Filter::Flat, &Filter::Bands::High);
}

} // namespace bake

#pragma once

#include "bake/sound/oscillator.h"
#include "bake/sound/signal.h"
#include "engine/content/fields.h"

namespace bake {

/// Frequencies in hertz, evenly spaced over a note, that a pitch or a cutoff glides through. Empty for none.
using Contour = std::vector<float>;

struct Wobble {
    void Bind(engine::Fields& fields) { FIELDS(fields, Rate, Depth); }

    float Rate = 0; ///< Hertz.
    float Depth = 0;
};

/// Frequency modulation by a sine at `Ratio` times the pitch.
struct Modulation {
    void Bind(engine::Fields& fields) { FIELDS(fields, Ratio, Index); }

    float Ratio = 1;
    float Index = 0;
};

/// One voice of an effect, struck once or several times. docs/sound.md explains the fields.
struct Layer {
    void Bind(engine::Fields& fields);
    void OnLoaded() const;

    bake::Wave Wave = Wave::Sine;
    Contour Pitch;
    float Glide = 1;
    Wobble Vibrato;
    Wobble Tremolo;
    Modulation Fm;

    std::vector<float> At{0};
    std::vector<float> Steps{0};
    float Fade = 1;
    float Length = 0;
    float Attack = 0.001f;
    float Decay = 2;

    Contour LowPass;
    Contour HighPass;
    Contour BandPass;
    float Resonance = Filter::Flat;
    std::vector<float> Formants;
    float Drive = 0;
    float Gain = 1;
};

struct Echo {
    void Bind(engine::Fields& fields) { FIELDS(fields, Delay, Feedback); }

    float Delay = 0;
    float Feedback = 0;
};

struct Room {
    void Bind(engine::Fields& fields) { FIELDS(fields, Length, Mix); }

    float Length = 0;
    float Mix = 0;
};

/// The recipe of a sound effect.
struct Effect {
    void Bind(engine::Fields& fields);
    void OnLoaded() const;

    /// Variants count from 0. Each has its own noise, pitch and balance, and is the same every time.
    Signal Synthesise(int variant) const;

    float Loudness = -20;
    int Variants = 1;
    float Spread = 0.8f;
    std::vector<Layer> Layers;
    float Drive = 0;
    bake::Echo Echo;
    bake::Room Room;
};

} // namespace bake

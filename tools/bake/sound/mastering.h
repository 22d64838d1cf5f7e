#pragma once

#include "bake/sound/signal.h"

namespace bake {

/// Seconds over which the ear sums up a short effect, and a passage of music.
constexpr float EffectWindow = 0.2f;
constexpr float MusicWindow = 3;

/// Decibels below full scale at which nothing is heard any more.
constexpr float Silence = -60;

/// How loud the loudest `window` seconds sound, in decibels below full scale: bass counts for less, treble for more.
float Loudness(const Recording& recording, float window);

/// Brings a recording to `loudness` and presses stray peaks down below full scale. Its end is treated as leading into
/// its start, so a loop keeps its seam. Throws if it is silent, or if it cannot be that loud without clipping.
void Master(Recording& recording, float loudness, float window);

/// Cuts off the end that nobody would hear.
void TrimTail(Recording& recording);

} // namespace bake

#pragma once

#include "bake/sound/signal.h"

#include <vector>

namespace bake {

/// A key going down, or with velocity 0 coming up.
struct KeyEvent {
    std::size_t Sample;
    int Key;
    int Velocity;
};

/// Plays `events` on a General MIDI program (counted from 0) or drum kit of the sound font, and returns `size` dry
/// stereo samples. Throws if the font or the program is missing.
Recording PlayInstrument(int program, bool isDrumKit, std::vector<KeyEvent> events, std::size_t size);

} // namespace bake

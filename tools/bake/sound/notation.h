#pragma once

#include "engine/core/ordered_map.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Note {
    double Start;  ///< Bars.
    double Length; ///< Bars.
    int Key;       ///< As in MIDI: 60 is middle C, written C4.
    int Velocity;  ///< 1 to 127.
};

/// Some whole bars of notes for one instrument.
struct Passage {
    std::vector<Note> Notes;
    int Bars = 0;
};

using NamedTexts = engine::OrderedMap<std::string, std::string>;

/// Reads bars such as "C4 - E4+G4! . | Am", as docs/sound.md describes them. `keys` gives names to drums and chords.
/// Throws on a word that is none of these.
Passage ReadPhrase(std::string_view text, const NamedTexts& keys);

/// Joins phrases in the order given. An entry is a phrase's name or "rest", then optionally semitones to move it by
/// and a number of repeats: "riff-2*4". Throws on an entry that is not.
Passage Arrange(const std::vector<std::string>& order, const NamedTexts& phrases, const NamedTexts& keys);

} // namespace bake

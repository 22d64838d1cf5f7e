#pragma once

#include "bake/sound/notation.h"
#include "bake/sound/signal.h"
#include "engine/content/fields.h"

namespace bake {

/// One instrument's part in a score. docs/sound.md explains the fields.
struct Track {
    void Bind(engine::Fields& fields);
    void OnLoaded() { Part = Arrange(Play, Phrases, Keys); }

    int Program = 0;
    bool IsDrumKit = false;
    float Level = 0;
    float Pan = 0;
    float Room = 0;
    float Gate = 0.92f;
    NamedTexts Keys;
    NamedTexts Phrases;
    std::vector<std::string> Play;

    Passage Part;
};

/// The recipe of a piece of music, four beats to the bar.
struct Score {
    void Bind(engine::Fields& fields);
    void OnLoaded() const;

    /// In stereo. What rings on after a loop's last bar is laid over its first.
    Recording Perform() const;

    float Tempo = 120;
    float Swing = 0;
    bool IsLoop = false;
    float Loudness = -22;
    engine::OrderedMap<std::string, Track> Tracks;
};

} // namespace bake

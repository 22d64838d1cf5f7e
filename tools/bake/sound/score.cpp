/*
 * Plays a score into a stereo mix. Perform turns each track's notes into key events, has the
 * instrument play them, levels the result and adds it to both ears and to a shared feed for the
 * hall. The hall is added last, and a loop's tail is then folded back over its start.
 */
#include "bake/sound/score.h"

#include "bake/sound/instrument.h"
#include "bake/sound/mastering.h"

namespace bake {
namespace {

constexpr int BeatsPerBar = 4;
constexpr float RingingSeconds = 3; ///< For the last notes to die away.
constexpr float HallSeconds = 1.5f;
constexpr float TrackLoudness = -26; ///< Of a track whose level is 0, before mastering.

size_t SampleAt(const Score& score, double bars) {
    const double beats = bars * BeatsPerBar;
    // Swing holds back the middle of each beat, and its neighbours in proportion.
    const double lag = score.Swing * std::abs(beats - std::round(beats));
    return SamplesIn((beats + lag) * 60 / score.Tempo);
}

std::vector<KeyEvent> EventsOf(const Score& score, const Track& track) {
    std::vector<KeyEvent> events;
    for (const Note& note : track.Part.Notes) {
        events.push_back({SampleAt(score, note.Start), note.Key, note.Velocity});
        // The release goes through SampleAt too, so it swings along with the strikes.
        events.push_back({SampleAt(score, note.Start + note.Length * track.Gate), note.Key, 0});
    }
    return events;
}

void WrapRound(Signal& signal, size_t size) {
    // The remainder lets a tail longer than the loop go round several times: with a size of 100,
    // sample 230 lands on 30.
    for (size_t i = size; i < signal.size(); ++i)
        signal[i % size] += signal[i];
    signal.resize(size);
}

} // namespace

void Track::Bind(engine::Fields& fields) {
    FIELDS(fields, Program, IsDrumKit, Level, Pan, Room, Gate, Keys, Phrases, Play);
}

void Score::Bind(engine::Fields& fields) {
    FIELDS(fields, Tempo, Swing, IsLoop, Loudness, Tracks);
}

void Score::OnLoaded() const {
    if (Tempo < 20 || Tracks.empty())
        throw std::runtime_error("a score needs tracks, and a Tempo of 20 or more");
    // Perform takes the length of the piece from the first track alone, so all must agree.
    const auto& [firstName, first] = *Tracks.begin();
    for (const auto& [name, track] : Tracks)
        if (track.Part.Bars != first.Part.Bars)
            throw std::runtime_error(
                fmt::format("{} has {} bars, but {} has {}", name, track.Part.Bars, firstName, first.Part.Bars));
}

Recording Score::Perform() const {
    const size_t size = SampleAt(*this, Tracks.begin()->second.Part.Bars);
    Recording mix(2);
    Signal toHall;
    for (const auto& [name, track] : Tracks) {
        const Recording played =
            PlayInstrument(track.Program, track.IsDrumKit, EventsOf(*this, track), size + SamplesIn(RingingSeconds));
        const float loudness = bake::Loudness(played, MusicWindow);
        if (loudness < Silence)
            throw std::runtime_error(fmt::format("the track {} is silent", name));

        // Levelling by measured loudness makes Level mean the same for quiet and loud instruments.
        const float gain = FromDecibels(TrackLoudness + track.Level - loudness);
        for (int ear : {0, 1}) {
            // The squares of both gains add up to 2 wherever the track is panned, so its power
            // holds: Pan 0 gives 1 and 1, Pan 1 gives 0 and 1.41.
            MixInto(mix[ear], played[ear], gain * std::sqrt(1 + std::clamp(ear ? track.Pan : -track.Pan, -1.f, 1.f)));
            MixInto(toHall, played[ear], gain * track.Room / 2);
        }
    }
    for (int ear : {0, 1}) {
        MixInto(mix[ear], Reverberation(toHall, HallSeconds, ear), 1);
        // Folding comes after the hall is mixed in, so its ringing also carries over the seam.
        if (IsLoop)
            WrapRound(mix[ear], size);
    }
    return mix;
}

} // namespace bake

#include "bake/sound/instrument.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int DrumBank = 128;

/// A synthesiser with one program loaded on channel 0.
class Synthesiser {
public:
    Synthesiser(int bank, int program) {
        // FluidSynth sets up its shared tables along with the first synthesiser, unguarded.
        static std::mutex creation;
        std::unique_lock lock(creation);
        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", SampleRate);
        fluid_settings_setnum(_settings.get(), "synth.gain", 1);
        fluid_settings_setint(_settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        // The font is compressed, and unpacking all of it takes far longer than playing the piece.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        _synth.reset(new_fluid_synth(_settings.get()));
        lock.unlock();

        const int font = fluid_synth_sfload(_synth.get(), SoundFont, 0);
        if (font == FLUID_FAILED)
            throw std::runtime_error(
                fmt::format("cannot read {}: install musescore-general-soundfont-small", SoundFont));
        if (fluid_synth_program_select(_synth.get(), 0, font, bank, program) == FLUID_FAILED)
            throw std::runtime_error(fmt::format("the sound font has no program {}", program));
    }

    void Press(const KeyEvent& event) { fluid_synth_noteon(_synth.get(), 0, event.Key, event.Velocity); }

    /// Plays on until `recording` has `size` samples.
    void Extend(Recording& recording, std::size_t size) {
        const auto start = static_cast<int>(recording[0].size());
        for (Signal& channel : recording)
            channel.resize(size);
        if (const int count = static_cast<int>(size) - start; count > 0)
            fluid_synth_write_float(_synth.get(), count, recording[0].data(), start, 1, recording[1].data(), start, 1);
    }

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
};

} // namespace

Recording PlayInstrument(int program, bool isDrumKit, std::vector<KeyEvent> events, std::size_t size) {
    // A key must come up before it is struck again at the same moment.
    std::ranges::stable_sort(events, {}, [](const KeyEvent& event) { return std::pair(event.Sample, event.Velocity); });
    Synthesiser synthesiser(isDrumKit ? DrumBank : 0, program);
    Recording recording(2);
    for (const KeyEvent& event : events) {
        synthesiser.Extend(recording, std::min(event.Sample, size));
        synthesiser.Press(event);
    }
    synthesiser.Extend(recording, size);
    return recording;
}

} // namespace bake

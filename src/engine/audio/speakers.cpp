/*
 * Owns the one mixer and stands between it and the engine: `Advance` lets decoded clips start,
 * `SetPaused` silences the device, and `Listen` draws sound from the loopback. While `Output` is
 * empty there is no current mixer, and the channels play nothing. The loopback is not faded on
 * pausing or closing, as its clock would not move during the wait.
 */
#include "engine/audio/speakers.h"

#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

struct State {
    std::optional<Mixer> Output;
    bool IsLoopback = false;
    bool IsPaused = false; ///< Then already silent.

    /// Closed in the middle of a sound, the speakers would tick.
    ~State() {
        if (Output && !IsLoopback && !IsPaused)
            Output->FadeOutAll();
    }
};

Global<State> state;

} // namespace

Mixer* Mixer::Current() {
    return state->Output ? &*state->Output : nullptr;
}

void Speakers::Open() {
    state->IsLoopback = false;
    try {
        // Without a device this passes null, which the constructor refuses; the throw leaves
        // `Output` empty.
        state->Output.emplace(alcOpenDevice(nullptr), std::vector<ALCint>());
    } catch (const std::runtime_error& error) {
        Log::Info("{0}: the game is silent", error.what());
    }
}

void Speakers::OpenLoopback() {
    state->Output.emplace(alcLoopbackOpenDeviceSOFT(nullptr),
                          std::vector<ALCint>{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                              ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate});
    state->IsLoopback = true;
}

void Speakers::Prepare(std::span<const AudioClip* const> clips) {
    if (state->Output)
        state->Output->Prepare(clips);
}

std::vector<float> Speakers::Listen(float seconds) {
    if (!state->IsLoopback)
        throw std::logic_error("Only the loopback can be listened to");
    const int count = RoundToInt(seconds * LoopbackRate);
    // Half a second is 22050 frames and so 44100 floats.
    std::vector<float> mix(static_cast<size_t>(count) * 2);
    // Waits for long clips, so the mix does not depend on how fast they decode.
    state->Output->StartDecoded(true);
    alcRenderSamplesSOFT(state->Output->Device(), mix.data(), count);
    return mix;
}

void Speakers::Advance() {
    if (state->Output)
        state->Output->StartDecoded(false);
}

void Speakers::SetPaused(bool isPaused) {
    if (!state->Output || state->IsLoopback)
        return;
    Mixer& output = *state->Output;
    state->IsPaused = isPaused;
    if (isPaused) {
        // The fade has to end first, since a paused device mixes nothing more.
        output.FadeOutAll();
        alcDevicePauseSOFT(output.Device());
    } else {
        alcDeviceResumeSOFT(output.Device());
        output.FadeIn();
    }
}

} // namespace engine

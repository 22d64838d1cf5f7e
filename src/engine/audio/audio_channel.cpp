/*
 * Keeps a channel's volume, pitch and loop and hands changes on to the current mixer, which reads
 * volume and pitch back through the channel; so they are set before the mixer is called.
 */
#include "engine/audio/audio_channel.h"

#include "engine/audio/mixer.h"

namespace engine {

REGISTER_CLASS(AudioChannel);

namespace {

Global<Event<const Asset<AudioClip>&>> playedOnce;

} // namespace

void AudioChannel::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    if (Mixer* mixer = Mixer::Current())
        mixer->Retune(*this);
}

void AudioChannel::SetPitch(float pitch) {
    _pitch = pitch;
    if (Mixer* mixer = Mixer::Current())
        mixer->Retune(*this);
}

void AudioChannel::PlayOnce(const Asset<AudioClip>& clip) {
    if (!IsRunning() || !clip.Get())
        return;
    if (Mixer* mixer = Mixer::Current())
        mixer->Play(*this, *clip, false);
    // Raised without a mixer too, so listeners learn of one-shots in a silent run.
    playedOnce->Raise(clip);
}

void AudioChannel::PlayLoop(const Asset<AudioClip>& clip) {
    // A channel that is not running, or a clip that cannot be loaded, leaves no loop: the old one
    // just stops.
    _loop = IsRunning() && clip.Get() ? clip : nullptr;
    if (Mixer* mixer = Mixer::Current()) {
        mixer->StopLoop(*this);
        if (_loop)
            mixer->Play(*this, *_loop, true);
    }
}

Event<const Asset<AudioClip>&>& AudioChannel::PlayedOnce() {
    return *playedOnce;
}

void AudioChannel::OnDisable() {
    _loop = nullptr;
    if (Mixer* mixer = Mixer::Current())
        mixer->StopAll(*this);
}

} // namespace engine

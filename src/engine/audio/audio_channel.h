#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one looping clip and any number of one-shots, all at the channel's volume and pitch: a change to either
/// reaches what is already sounding. It has no place in the world and ignores the time scale. Disabling it stops all
/// that it plays. It answers the same whether or not the `Speakers` are open.
class AudioChannel final : public SystemComponent {
public:
    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// A factor on speed and pitch alike.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    /// Plays the clip over whatever is sounding. An empty clip is silent.
    void PlayOnce(const Asset<AudioClip>& clip);

    /// Plays the clip from its start, over and over, in place of the last one. An empty clip only stops that.
    void PlayLoop(const Asset<AudioClip>& clip);
    void StopLoop() { PlayLoop(nullptr); }
    bool IsLooping() const { return static_cast<bool>(_loop); }
    const Asset<AudioClip>& LoopingClip() const { return _loop; }

    /// Raised for every one-shot of any channel.
    static Event<const Asset<AudioClip>&>& PlayedOnce();

private:
    void OnDisable() override;

    float _volume = 1;
    float _pitch = 1;
    Asset<AudioClip> _loop;
};

} // namespace engine

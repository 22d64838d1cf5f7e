#pragma once

#include "engine/audio/audio_channel.h"
#include "engine/audio/vorbis_reader.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <future>

namespace engine {

/// The voices of an open OpenAL device, behind a limiter. Only the audio code sees it.
class Mixer {
public:
    /// Null while the speakers are closed.
    static Mixer* Current();

    /// Takes over the device; `attributes` are pairs for its context. Throws `std::runtime_error` if it is unusable.
    Mixer(ALCdevice* device, std::vector<ALCint> attributes);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    ALCdevice* Device() const { return _device.get(); }

    /// When every voice is busy, the oldest one-shot makes way. A clip that cannot be decoded is logged, once.
    void Play(const AudioChannel& channel, const AudioClip& clip, bool isLoop);
    void StopLoop(const AudioChannel& channel);
    void StopAll(const AudioChannel& channel);
    /// Hands the channel's volume and pitch to its voices.
    void Retune(const AudioChannel& channel);

    /// Starts the voices whose clips have been decoded meanwhile; with `mayWait`, all that are waiting.
    void StartDecoded(bool mayWait);

private:
    /// A clip is decoded at its first play: a short one at once, a long one on another thread.
    struct Sound {
        std::filesystem::path File;
        std::future<Samples> Decoding; ///< Valid until its result has been taken.
        ALuint Buffer = 0;             ///< 0 for a broken clip.
    };

    struct Voice {
        ALuint Source = 0;
        Identity Channel;
        bool IsLoop = false;
        Sound* Awaited = nullptr;
        uint64_t Turn = 0; ///< Lower for one that began earlier.
    };

    Sound& SoundOf(const AudioClip& clip);
    Voice& FreeVoice();
    static void StartIfDecoded(Voice& voice, bool mayWait);
    static void Upload(Sound& sound);
    static void Stop(Voice& voice);

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> _device;
    ALCcontext* _context = nullptr;
    std::array<Voice, 32> _voices;
    std::unordered_map<std::string, Sound> _sounds;
    uint64_t _turn = 0;
};

} // namespace engine

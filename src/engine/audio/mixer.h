#pragma once

#include "engine/audio/audio_channel.h"
#include "engine/audio/vorbis_reader.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <deque>
#include <future>
#include <mutex>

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

    /// Decodes the clips that have not been played yet, one after another on a thread of their own. One that is played
    /// before its turn is decoded then.
    void Prepare(std::span<const AudioClip* const> clips);
    /// When every voice is busy, the oldest one-shot makes way. A clip that cannot be decoded is logged, once.
    void Play(const AudioChannel& channel, const AudioClip& clip, bool isLoop);
    /// What stops fades out over the device's next update: cut off, it would tick.
    void StopLoop(const AudioChannel& channel);
    void StopAll(const AudioChannel& channel);
    /// Hands the channel's volume and pitch to its voices.
    void Retune(const AudioChannel& channel);

    /// Brings the whole mix to silence as a stop does, and waits, a fifth of a second at most, until the device has
    /// played that. Only a device that plays by itself can be waited for: the loopback's clock moves as it is heard.
    void FadeOutAll();
    /// Undoes `FadeOutAll`, with a fade in.
    void FadeIn();

    /// Starts the voices whose clips have been decoded meanwhile; with `mayWait`, all that are waiting. Ends the
    /// fades that are over.
    void StartDecoded(bool mayWait);

private:
    /// A clip is decoded when it is prepared, or else at its first play: a short one at once, a long one on another
    /// thread.
    struct Sound {
        std::filesystem::path File;
        std::future<Samples> Decoding; ///< Valid until its result has been taken.
        ALuint Buffer = 0;             ///< 0 for a broken clip.
    };

    /// A source on its way to silence, for a voice that has been stopped.
    struct Fading {
        ALuint Source = 0;
        int64_t Until = 0; ///< Nanoseconds on the device's clock.
    };

    struct Voice {
        ALuint Source = 0;
        Identity Channel;
        bool IsLoop = false;
        Sound* Awaited = nullptr;
        uint64_t Turn = 0; ///< Lower for one that began earlier.
    };

    /// What waits to be prepared, and the thread that works through it.
    struct Preparation {
        std::mutex Lock; ///< Over the other fields but `Worker`.
        std::deque<std::pair<std::filesystem::path, std::promise<Samples>>> Waiting;
        bool IsWorking = false;
        bool IsClosing = false;
        std::future<void> Worker;

        void Work();
        /// Decodes the file here and now if it is still waiting. False if it is not.
        bool DecodeNow(const std::filesystem::path& file);
    };

    Sound& SoundOf(const AudioClip& clip);
    Voice& FreeVoice();
    void StartIfDecoded(Voice& voice, bool mayWait);
    static void Upload(Sound& sound);
    void Stop(Voice& voice);
    /// One that plays nothing.
    ALuint SpareSource();
    int64_t Clock() const;

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> _device;
    ALCcontext* _context = nullptr;
    std::array<Voice, 32> _voices;
    std::vector<Fading> _fading; ///< The oldest first.
    std::vector<ALuint> _spare;
    std::unordered_map<std::string, Sound> _sounds;
    uint64_t _turn = 0;
    Preparation _preparation;
};

} // namespace engine

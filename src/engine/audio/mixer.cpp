/*
 * Plays clips on a fixed set of voices, each with one OpenAL source, and keeps every decoded file
 * in a buffer for as long as the mixer lives. `Play` takes a voice, stops what it had and lets it
 * await its sound, which starts at once if the samples are there, or else in a later
 * `StartDecoded`. A voice stopped while sounding gives its source away to fade and gets another;
 * `StartDecoded` collects the faded ones for reuse. The preparing thread touches only
 * `_preparation`; voices and sounds belong to the caller's thread.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <span>
#include <thread>

namespace engine {
namespace {

/// A file above this many bytes takes longer to decode than a frame can spare.
constexpr std::uintmax_t LongFileSize = 64 * 1024;

/// Makes up for what a mono effect loses by being shared between two speakers.
constexpr float MasterGain = 1.4f;

/// A source's gain goes to a new value in a straight line over the next update of the device, some 5 to 45 ms; after
/// this long the fade to silence is surely over.
constexpr int64_t FadeNanoseconds = 100'000'000;
/// At most this many sources fade at once; beyond, the oldest is cut short.
constexpr size_t MostFading = 64;

ALuint NewSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return source;
}

/// A broken file is reported where the samples are taken.
void Decode(const std::filesystem::path& file, std::promise<Samples>& decoded) {
    try {
        decoded.set_value(ReadVorbis(file));
    } catch (...) {
        // If it escaped, `Work` would end with `IsWorking` still true, and no later `Prepare`
        // could start a worker.
        decoded.set_exception(std::current_exception());
    }
}

} // namespace

Mixer::Mixer(ALCdevice* device, std::vector<ALCint> attributes) : _device(device, alcCloseDevice) {
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    _context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (!_context)
        throw std::runtime_error("There is no sound device");
    alcMakeContextCurrent(_context);
    alListenerf(AL_GAIN, MasterGain);
    for (Voice& voice : _voices)
        voice.Source = NewSource();
}

Mixer::~Mixer() {
    {
        const std::lock_guard lock(_preparation.Lock);
        // The worker finishes the file at hand and then ends, however many were waiting.
        _preparation.IsClosing = true;
        _preparation.Waiting.clear();
    }
    if (_preparation.Worker.valid())
        _preparation.Worker.wait();
    // Sources go before buffers: OpenAL refuses to delete a buffer that a source still holds.
    for (const Voice& voice : _voices)
        alDeleteSources(1, &voice.Source);
    for (const Fading& fading : _fading)
        alDeleteSources(1, &fading.Source);
    for (const ALuint source : _spare)
        alDeleteSources(1, &source);
    for (const auto& [file, sound] : _sounds)
        alDeleteBuffers(1, &sound.Buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
}

void Mixer::Prepare(std::span<const AudioClip* const> clips) {
    const std::lock_guard lock(_preparation.Lock);
    for (const AudioClip* clip : clips) {
        const auto [entry, isNew] = _sounds.try_emplace(clip->File().native());
        if (!isNew)
            continue;
        std::promise<Samples> decoded;
        entry->second = {clip->File(), decoded.get_future()};
        _preparation.Waiting.emplace_back(clip->File(), std::move(decoded));
    }
    // A worker still at it will see the new entries, as it looks at `Waiting` and clears
    // `IsWorking` under this same lock.
    if (_preparation.Waiting.empty() || std::exchange(_preparation.IsWorking, true))
        return;
    // The last worker has found nothing more to do, and is about to end.
    if (_preparation.Worker.valid())
        _preparation.Worker.wait();
    _preparation.Worker = std::async(std::launch::async, &Preparation::Work, &_preparation);
}

void Mixer::Preparation::Work() {
    for (;;) {
        std::unique_lock lock(Lock);
        if (Waiting.empty() || IsClosing) {
            IsWorking = false;
            return;
        }
        auto [file, decoded] = std::move(Waiting.front());
        Waiting.pop_front();
        lock.unlock();
        Decode(file, decoded);
    }
}

bool Mixer::Preparation::DecodeNow(const std::filesystem::path& file) {
    std::unique_lock lock(Lock);
    const auto waiting = std::ranges::find(Waiting, file, [](const auto& entry) -> const auto& { return entry.first; });
    if (waiting == Waiting.end())
        return false;
    std::promise<Samples> decoded = std::move(waiting->second);
    // Taking the entry out under the lock settles who decodes it: the worker or this thread, never
    // both.
    Waiting.erase(waiting);
    lock.unlock();
    Decode(file, decoded);
    return true;
}

void Mixer::Play(const AudioChannel& channel, const AudioClip& clip, bool isLoop) {
    Voice& voice = FreeVoice();
    Stop(voice);
    voice = {voice.Source, channel.GetIdentity(), isLoop, &SoundOf(clip), ++_turn};
    // Comes after the voice has its channel, or `Retune` would pass it by; a source that has faded
    // before still has a gain of 0.
    Retune(channel);
    StartIfDecoded(voice, false);
}

void Mixer::StopLoop(const AudioChannel& channel) {
    for (Voice& voice : _voices)
        if (voice.Channel == channel.GetIdentity() && voice.IsLoop)
            Stop(voice);
}

void Mixer::StopAll(const AudioChannel& channel) {
    for (Voice& voice : _voices)
        if (voice.Channel == channel.GetIdentity())
            Stop(voice);
}

void Mixer::Retune(const AudioChannel& channel) {
    for (const Voice& voice : _voices) {
        if (voice.Channel != channel.GetIdentity())
            continue;
        alSourcef(voice.Source, AL_GAIN, channel.Volume());
        alSourcef(voice.Source, AL_PITCH, channel.Pitch());
    }
}

void Mixer::FadeOutAll() {
    using namespace std::chrono;
    alListenerf(AL_GAIN, 0);
    const int64_t faded = Clock() + FadeNanoseconds;
    // The device's clock tells when the silence has been mixed; the 200 ms of real time end the
    // wait if that clock stands still.
    const auto latest = steady_clock::now() + nanoseconds(2 * FadeNanoseconds);
    while (Clock() < faded && steady_clock::now() < latest)
        std::this_thread::sleep_for(milliseconds(5));
}

void Mixer::FadeIn() {
    alListenerf(AL_GAIN, MasterGain);
}

void Mixer::StartDecoded(bool mayWait) {
    for (Voice& voice : _voices)
        if (voice.Awaited)
            StartIfDecoded(voice, mayWait);
    const int64_t now = Clock();
    // Each fade lasts equally long, so the list is in order of `Until` and the search can end at
    // the first that is not over: at 250 ms, of fades until 180, 240 and 260 ms, the first two are
    // collected.
    const auto over = std::ranges::find_if(_fading, [&](const Fading& fading) { return fading.Until > now; });
    for (auto fading = _fading.begin(); fading != over; ++fading) {
        alSourceStop(fading->Source);
        _spare.push_back(fading->Source);
    }
    _fading.erase(_fading.begin(), over);
}

Mixer::Sound& Mixer::SoundOf(const AudioClip& clip) {
    const auto [entry, isNew] = _sounds.try_emplace(clip.File().native());
    if (isNew) {
        std::error_code ignored;
        // If the size cannot be read, `file_size` gives the largest value; the file then counts as
        // long and is tried on another thread.
        const bool isLong = std::filesystem::file_size(clip.File(), ignored) > LongFileSize;
        entry->second = {clip.File(),
                         std::async(isLong ? std::launch::async : std::launch::deferred, ReadVorbis, clip.File())};
    }
    // Voices keep a pointer to this, which stays good: an `unordered_map` does not move its
    // elements, and none is erased.
    return entry->second;
}

Mixer::Voice& Mixer::FreeVoice() {
    // The smallest tuple gives way: idle voices first, then one-shots, then loops, and among
    // equals the older. A one-shot of turn 7, (true, false, 7), yields before a loop of turn 3,
    // (true, true, 3). A voice awaiting its clip counts as busy though its source is idle.
    return *std::ranges::min_element(_voices, {}, [](const Voice& voice) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
        return std::tuple(voice.Awaited || state == AL_PLAYING, voice.IsLoop, voice.Turn);
    });
}

void Mixer::StartIfDecoded(Voice& voice, bool mayWait) {
    Sound& sound = *voice.Awaited;
    if (sound.Decoding.valid()) {
        // A short clip's deferred future never answers `timeout`, so it is due, and `Upload`
        // decodes it on this thread. A clip still queued by `Prepare` is decoded by `DecodeNow`;
        // one that another thread has begun is left for a later call, unless `mayWait`.
        const bool isDue = sound.Decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout ||
                           _preparation.DecodeNow(sound.File);
        if (!isDue && !mayWait)
            return;
        Guarded(sound.File.native(), [&] { Upload(sound); });
    }
    voice.Awaited = nullptr;
    if (sound.Buffer == 0)
        return;
    alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(sound.Buffer));
    alSourcei(voice.Source, AL_LOOPING, voice.IsLoop);
    alSourcePlay(voice.Source);
}

void Mixer::Upload(Sound& sound) {
    // `get` leaves the future invalid even when it throws, so a broken clip is not tried again and
    // its buffer stays 0.
    const Samples samples = sound.Decoding.get();
    alGetError(); // What an earlier call left is not this sound's.
    alGenBuffers(1, &sound.Buffer);
    alBufferData(sound.Buffer, samples.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.Values.data(),
                 static_cast<ALsizei>(std::span(samples.Values).size_bytes()), samples.Rate);
    // A buffer that is refused stays empty, and would play as silence.
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        alDeleteBuffers(1, &sound.Buffer);
        sound.Buffer = 0;
        throw std::runtime_error(fmt::format("The sound device refuses the samples: {}", alGetString(error)));
    }
}

void Mixer::Stop(Voice& voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
    // A voice still awaiting its clip ends here too; with `Awaited` cleared, `StartDecoded` will
    // not start it later.
    if (state != AL_PLAYING) {
        alSourceStop(voice.Source);
        voice = {voice.Source};
        return;
    }
    alSourcef(voice.Source, AL_GAIN, 0);
    _fading.push_back({voice.Source, Clock() + FadeNanoseconds});
    voice = {SpareSource()};
}

ALuint Mixer::SpareSource() {
    if (!_spare.empty()) {
        const ALuint source = _spare.back();
        _spare.pop_back();
        return source;
    }
    if (_fading.size() < MostFading)
        return NewSource();
    const ALuint source = _fading.front().Source;
    _fading.erase(_fading.begin());
    alSourceStop(source);
    return source;
}

int64_t Mixer::Clock() const {
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(_device.get(), ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return nanoseconds;
}

} // namespace engine

/*
 * Plays effects on one audio channel and music on another, at volumes kept in the player record.
 * The static calls that play, stop or set a volume first ask `Ready` and do nothing until
 * `OnAwake` has made the channels. Effects then pass a volume check and a pause for their type. A
 * change of music is a fade out, `StartTrack` and a fade in, where each new fade replaces the one
 * running on the music channel.
 */
#include "game/foundation/sound/sound_manager.h"

#include "engine/audio/audio_channel.h"
#include "engine/audio/speakers.h"
#include "game/data/data_manager.h"
#include "game/foundation/tween_extensions.h"

namespace game {
namespace {

// A volume at or below this counts as off.
constexpr float InaudibleVolume = 0.01f;
constexpr float NegligibleDelay = 0.0001f;
constexpr float RepeatPause = 0.1f; ///< Seconds of real time between two plays of one effect.

/// Squared, so that the slider feels even.
float EffectsGain(float volume) {
    // Half volume gives a gain of 0.25, and values outside 0 to 1 are clamped first.
    return Clamp01(volume) * Clamp01(volume);
}

} // namespace

REGISTER_CLASS(SoundLibrary);
REGISTER_CLASS(SoundManager);

void SoundLibrary::Bind(Fields& fields) {
    FIELDS(fields, _sounds, _music);
}

Asset<AudioClip> SoundLibrary::Sound(SoundType type) const {
    // A type listed without clips is treated like one that is not listed.
    if (const std::vector<Asset<AudioClip>>* clips = _sounds.Find(type); clips && !clips->empty())
        return (*clips)[Random::Cosmetic().Range(0, static_cast<int>(clips->size()))];
    Log::Warning("No Sound {0} in soundLibrary", type);
    return nullptr;
}

Asset<AudioClip> SoundLibrary::Music(MusicType type) const {
    const Asset<AudioClip> clip = _music.ValueOr(type);
    if (!clip)
        Log::Warning("No Music {0} in soundLibrary", type);
    return clip;
}

void SoundLibrary::PrepareSounds() const {
    std::vector<const AudioClip*> clips;
    for (const auto& [type, variants] : _sounds)
        for (const Asset<AudioClip>& clip : variants)
            if (clip)
                clips.push_back(clip.Get());
    Speakers::Prepare(clips);
}

void SoundManager::Bind(Fields& fields) {
    FIELDS(fields, _fadeTime, _soundLibrary);
    fields.Method("PlaySound", this, &SoundManager::BoundPlaySound);
    fields.Method("PlayMusic", this, &SoundManager::BoundPlayMusic);
    fields.Method("StopMusic", [] { StopMusic(); });
}

void SoundManager::PlaySound(SoundType type, float delay, float pitch, float volume) {
    SoundManager* self = Ready();
    if (!self)
        return;
    // The volume and the repeat pause are checked in `Play`, thus when the delay is over and not
    // when the sound is asked for.
    if (delay > NegligibleDelay)
        Tweens::Delayed(delay, {self, [=] { self->Play(type, pitch, volume); }});
    else
        self->Play(type, pitch, volume);
}

void SoundManager::PlayMusic(MusicType type) {
    SoundManager* self = Ready();
    if (!self)
        return;
    // Remembered even in silence, so that turning the music up plays this scene's track.
    self->_currentMusic = type;
    if (!IsMusicEnabled())
        return;
    // With nothing looping there is nothing to fade out, so the track starts at once.
    if (!self->_musicSource->IsLooping()) {
        self->StartTrack();
        return;
    }
    // `StartTrack` reads `_currentMusic` when the fade ends. If a second track is asked for during
    // the fade, the fade begins again and only the second is played.
    self->DoFade(0, {self, &SoundManager::StartTrack});
    self->_isTrackWaiting = true;
}

void SoundManager::StopMusic() {
    // `_currentMusic` is kept, so that `SetMusicVolume` can start the track again.
    if (SoundManager* self = Ready())
        self->DoFade(0, {self->_musicSource, &AudioChannel::StopLoop});
}

float SoundManager::SoundVolume() {
    return Data().PlayerDataManager().SoundVolume();
}

float SoundManager::MusicVolume() {
    return Data().PlayerDataManager().MusicVolume();
}

void SoundManager::SetSoundVolume(float volume) {
    if (SoundManager* self = Ready()) {
        Data().PlayerDataManager().SetSoundVolume(volume);
        self->_soundSource->SetVolume(EffectsGain(volume));
    }
}

void SoundManager::SetMusicVolume(float volume) {
    SoundManager* self = Ready();
    if (!self)
        return;
    Data().PlayerDataManager().SetMusicVolume(volume);
    // A running fade would overwrite the volume set here. Killing it also drops the `StartTrack`
    // due at its end, which is why a waiting track is started below.
    Tweens::Kill(self->_musicSource);
    // Music takes the volume as it is, whereas effects go through `EffectsGain`.
    self->_musicSource->SetVolume(volume);
    if (!IsMusicEnabled())
        StopMusic();
    else if (!self->_musicSource->IsLooping() || self->_isTrackWaiting)
        self->StartTrack();
}

bool SoundManager::IsSoundEnabled() {
    return SoundVolume() > InaudibleVolume;
}

bool SoundManager::IsMusicEnabled() {
    return MusicVolume() > InaudibleVolume;
}

SoundManager* SoundManager::Ready() {
    SoundManager* self = Instance().Get();
    return self && self->_isInited && DataManager::Instance() ? self : nullptr;
}

void SoundManager::OnAwake() {
    if (!_soundLibrary) {
        Log::Error("SoundLibrary == null! Please link soundLibrary in SoundService");
        return;
    }
    _musicSource = Object().AddComponent<AudioChannel>();
    _soundSource = Object().AddComponent<AudioChannel>();
    _soundLibrary->PrepareSounds();
    // Set last, and not at all without a library, so that `Ready` keeps callers away from channels
    // that were never made.
    _isInited = true;
}

void SoundManager::Play(SoundType type, float pitch, float volume) {
    // The order matters: `IsTimeToPlay` books the next pause, which a muted effect must not use
    // up.
    if (!IsSoundEnabled() || !IsTimeToPlay(type))
        return;
    // The product is squared, not each factor alone: a record of 0.5 and a volume of 0.5 make 0.25
    // and a gain of 0.0625.
    _soundSource->SetVolume(EffectsGain(SoundVolume() * volume));
    _soundSource->SetPitch(pitch);
    _soundSource->PlayOnce(SoundTrack(type));
}

bool SoundManager::IsTimeToPlay(SoundType type) {
    float& next = _nextTimePlaySounds[type];
    // A play at 5 seconds holds its type back until 5.1. A refused call leaves that time alone, so
    // steady requests cannot silence an effect for good.
    if (Time::Real() <= next)
        return false;
    next = Time::Real() + RepeatPause;
    return true;
}

void SoundManager::StartTrack() {
    _isTrackWaiting = false;
    // Silent before the loop begins, so that the track does not start at the volume the channel
    // last had.
    _musicSource->SetVolume(0);
    _musicSource->PlayLoop(MusicTrack(_currentMusic));
    DoFade(MusicVolume());
}

Asset<AudioClip> SoundManager::SoundTrack(SoundType type) const {
    return _soundLibrary ? _soundLibrary->Sound(type) : nullptr;
}

Asset<AudioClip> SoundManager::MusicTrack(MusicType type) const {
    return _soundLibrary ? _soundLibrary->Music(type) : nullptr;
}

void SoundManager::DoFade(float volume, Action<> onComplete) {
    // One fade at a time owns the channel. The old one's completion goes with it, so `StopMusic`
    // during a change of track also cancels the track that was waiting.
    Tweens::Kill(_musicSource);
    // Unscaled, because the volume slider is on the pause screen.
    TweenExtensions::DOFade(_musicSource, volume, _fadeTime).SetUnscaled().OnComplete(std::move(onComplete));
}

} // namespace game

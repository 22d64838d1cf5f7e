#pragma once

#include "game/foundation/components/singleton_behaviour.h"

namespace engine {
class AudioClip;
class AudioChannel;
} // namespace engine

namespace game {

/// The clips of every effect and music track.
class SoundLibrary final : public Settings {
public:
    void Bind(Fields& fields) override;

    /// One of the effect's variants. What is missing logs a warning and gives nothing.
    Asset<AudioClip> Sound(SoundType type) const;
    Asset<AudioClip> Music(MusicType type) const;
    /// Has every effect decoded ahead of its first play, which would otherwise hold up its frame.
    void PrepareSounds() const;

private:
    OrderedMap<SoundType, std::vector<Asset<AudioClip>>> _sounds;
    OrderedMap<MusicType, Asset<AudioClip>> _music;
};

/// Plays the effects, and one music track at a time. Each scene has its own, so music ends with its scene; where
/// there is none, the calls below do nothing. Content can bind `PlayMusic`, `StopMusic` and `PlaySound`.
class SoundManager final : public SingletonBehaviour<SoundManager> {
public:
    void Bind(Fields& fields) override;

    /// Each type sounds at most once in a tenth of a second. The delay is in seconds of game time.
    static void PlaySound(SoundType type, float delay = 0, float pitch = 1, float volume = 1);
    /// Fades out whatever is playing, even the same track, and then fades this one in.
    static void PlayMusic(MusicType type);
    static void StopMusic();

    /// From 0 to 1. The setters change the player record, but do not save it.
    static float SoundVolume();
    static float MusicVolume();
    static void SetSoundVolume(float volume);
    static void SetMusicVolume(float volume);
    static bool IsSoundEnabled();
    static bool IsMusicEnabled();

private:
    /// The instance, if it has its channels and can read the player's volumes.
    static SoundManager* Ready();

    void OnAwake() override;
    void Play(SoundType type, float pitch, float volume);
    bool IsTimeToPlay(SoundType type);
    void StartTrack();
    /// Empty when there is no library.
    Asset<AudioClip> SoundTrack(SoundType type) const;
    Asset<AudioClip> MusicTrack(MusicType type) const;
    void DoFade(float volume, Action<> onComplete = nullptr);
    void BoundPlayMusic(MusicType type) { PlayMusic(type); }
    void BoundPlaySound(SoundType type) { PlaySound(type); }

    float _fadeTime = 0; ///< Seconds.
    Asset<SoundLibrary> _soundLibrary;
    OrderedMap<SoundType, float> _nextTimePlaySounds; ///< On the real clock.
    Ref<AudioChannel> _musicSource;
    Ref<AudioChannel> _soundSource;
    MusicType _currentMusic = MusicType::Meta;
    bool _isTrackWaiting = false; ///< For the one before it to fade out.
    bool _isInited = false;
};

} // namespace game

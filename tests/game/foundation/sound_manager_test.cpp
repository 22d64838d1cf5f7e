/*
 * Drives SoundManager through its static calls and watches two audio channels. The fixture starts
 * the game data, then counts one-shot plays; the tests make requests, let simulated time pass and
 * read the counter or a channel's clip and volume. Fades and delays need time to run, so a Run
 * stands between a request and a result that is not immediate.
 */
#include "engine/audio/audio_channel.h"
#include "game/foundation/sound/sound_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

class Sound : public GameTest {
protected:
    Sound() {
        StartData();
        Step();
        AudioChannel::PlayedOnce().Add(Forever(), [this] { ++Plays; });
    }

    static AudioChannel& Channel(int index) {
        // Channels are told apart by their order under the manager, so reordering them swaps music
        // and effects; at() throws if one is absent.
        return *SoundManager::Instance()->Object().GetComponentsInChildren<AudioChannel>().at(index);
    }
    static AudioChannel& Music() { return Channel(0); }
    static AudioChannel& Effects() { return Channel(1); }

    int Plays = 0;
};

TEST_F(Sound, EachEffectSoundsAtMostTenTimesASecondAtTheSquaredVolume) {
    SoundManager::PlaySound(SoundType::Coin);
    SoundManager::PlaySound(SoundType::Buy);
    Run(0.05f);
    // Coin sounded 0.05 s ago, inside its 0.1 s gap, and is dropped. Buy has a gap of its own,
    // hence 2 plays.
    SoundManager::PlaySound(SoundType::Coin);
    EXPECT_EQ(Plays, 2);
    // A setting of 0.5 squared; the music channel takes its setting unsquared.
    EXPECT_EQ(Effects().Volume(), 0.25f);

    Run(0.1f);
    SoundManager::PlaySound(SoundType::Coin);
    SoundManager::SetSoundVolume(0.01f);
    // A volume of 0.01 counts as silence, so the count stays at 3.
    SoundManager::PlaySound(SoundType::Heal);
    EXPECT_EQ(Plays, 3);
}

TEST_F(Sound, ADelayedEffectWaitsOutAPause) {
    Time::SetScale(0);
    SoundManager::PlaySound(SoundType::Coin, 0.5f);
    Run(1);
    EXPECT_EQ(Plays, 0);
    Time::SetScale(1);
    Run(0.6f);
    EXPECT_EQ(Plays, 1);
}

TEST_F(Sound, OneTrackFadesOutBeforeTheNextFadesIn) {
    SoundManager::PlayMusic(MusicType::Meta);
    Run(2);
    SoundManager::PlayMusic(MusicType::Battle);
    Run(0.3f);
    EXPECT_EQ(Music().LoopingClip().Path(), "audio/music/meta");
    EXPECT_LT(Music().Volume(), 0.5f);
    Run(2);
    EXPECT_EQ(Music().LoopingClip().Path(), "audio/music/battle");
    EXPECT_EQ(Music().Volume(), 0.5f);
}

TEST_F(Sound, MusicTurnedDownAndUpAgainPlaysOnEvenInAPause) {
    SoundManager::PlayMusic(MusicType::Battle);
    Run(2);
    Time::SetScale(0);
    // A short and a long silence must both end with the same track at the new volume.
    for (const float silence : {0.1f, 2.0f}) {
        SoundManager::SetMusicVolume(0);
        Run(silence);
        SoundManager::SetMusicVolume(0.8f);
        Run(2);
        EXPECT_EQ(Music().LoopingClip().Path(), "audio/music/battle") << silence;
        EXPECT_EQ(Music().Volume(), 0.8f) << silence;
    }
}

TEST_F(Sound, TheTrackAskedForIsNotLostToAChangeOfVolume) {
    SoundManager::SetMusicVolume(0);
    SoundManager::PlayMusic(MusicType::Battle);
    Run(2);
    EXPECT_FALSE(Music().IsLooping());
    SoundManager::SetMusicVolume(0.5f);
    // No time has run since the volume rose: the remembered track starts at once.
    EXPECT_EQ(Music().LoopingClip().Path(), "audio/music/battle");

    SoundManager::PlayMusic(MusicType::Intro);
    SoundManager::SetMusicVolume(0.7f);
    Run(2);
    EXPECT_EQ(Music().LoopingClip().Path(), "audio/music/intro");
}

TEST_F(Sound, AVolumeSliderIsStoredWhenTheFingerLifts) {
    Spawn("{name: Screen, Canvas: {}, children: {Volume: {extends: ui/kit/slider, SoundSlider: {}}}}");
    Drive("wait 0.1\ndrag 270 480 530 480 0.2\nexpect /record/SoundVolume == 1\nexpect /record/MusicVolume == 0.5");
}

} // namespace
} // namespace game

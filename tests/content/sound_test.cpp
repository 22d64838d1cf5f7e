/*
 * Decodes the clips that the sound library names and judges them by their samples: loud enough,
 * short of full scale, smooth where they loop, and not too loud when mixed. Clips are looked up
 * straight in the settings file under the names of the enum members, so no game data is started.
 */
#include "engine/audio/audio_channel.h"
#include "engine/audio/speakers.h"
#include "engine/audio/vorbis_reader.h"
#include "game/foundation/ids/sound_ids.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;

class SoundContent : public EngineTest {
protected:
    static std::vector<Asset<AudioClip>> ClipsOf(SoundType type) {
        return ReadAs<std::vector<Asset<AudioClip>>>(Library().At("_sounds").At(EnumName(type)));
    }
    static Asset<AudioClip> ClipOf(MusicType type) {
        return ReadAs<Asset<AudioClip>>(Library().At("_music").At(EnumName(type)));
    }

    static void ExpectAudibleAndUnclipped(const Asset<AudioClip>& clip) {
        // Negating promotes to `int`, so a lowest sample of -32768 counts as 32768 and does not
        // overflow 16 bits.
        const auto [lowest, highest] = std::ranges::minmax(ReadVorbis(clip->File()).Values);
        EXPECT_THAT(std::max<int>(highest, -lowest), testing::AllOf(testing::Gt(1000), testing::Lt(32000)))
            << clip.Path();
    }

private:
    static const Node& Library() { return ContentFiles::Yaml("settings/sound_library"); }
};

TEST_F(SoundContent, EveryEffectAndTrackIsAudibleAndUnclipped) {
    for (SoundType type : EnumValues<SoundType>()) {
        EXPECT_FALSE(ClipsOf(type).empty()) << EnumName(type);
        std::ranges::for_each(ClipsOf(type), ExpectAudibleAndUnclipped);
    }
    for (MusicType type : EnumValues<MusicType>())
        ExpectAudibleAndUnclipped(ClipOf(type));
}

TEST_F(SoundContent, LoopingMusicHasNoClickAtItsSeam) {
    for (MusicType type : {MusicType::Meta, MusicType::Battle}) {
        const std::vector<int16_t> values = ReadVorbis(ClipOf(type)->File()).Values;
        int usualStep = 0;
        // Samples of two channels alternate, so steps of 2 stay in the left one. The last 2000
        // values give the largest jump between neighbours near the end; if that is 300, the jump
        // from the last left sample to the first may be at most 600.
        for (size_t left = values.size() - 2000; left < values.size(); left += 2)
            usualStep = std::max(usualStep, std::abs(values[left] - values[left - 2]));
        EXPECT_LE(std::abs(values.front() - values[values.size() - 2]), usualStep * 2) << EnumName(type);
    }
}

TEST_F(SoundContent, AFullBattleDoesNotClip) {
    using enum SoundType;
    Speakers::OpenLoopback();
    AudioChannel& channel = *Spawn("components: {AudioChannel: {}}").GetComponent<AudioChannel>();
    channel.PlayLoop(ClipOf(MusicType::Battle));
    float peak = 0;
    // Three seconds in tenths, with seven effects started in each over the music.
    for (int tenth = 0; tenth < 30; ++tenth) {
        for (SoundType type : {FireRifle, FireShotgun, HitEnemy, EnemyDie, Coin, ExplosionBig, PlayerHit})
            channel.PlayOnce(ClipsOf(type).front());
        for (float sample : Speakers::Listen(0.1f))
            peak = std::max(peak, std::abs(sample));
    }
    // Shows that the mix was heard at all; silence would satisfy the upper bound alone.
    EXPECT_GT(peak, 0.5f);
    // Full scale is 1, and the small excess lets rounding pass.
    EXPECT_LE(peak, 1.001f);
}

} // namespace
} // namespace game

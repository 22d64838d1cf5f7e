/*
 * Plays synthesised 440 Hz tones through audio channels and measures what comes out. A fixture
 * encodes a sine to Vorbis bytes, writes them as content and hands back a clip, whole or
 * deliberately damaged; the tests play it and read the mix back through the loopback. Listening is
 * what moves the mix forward, so every measurement uses up playing time and clip lengths are
 * chosen to allow for it. The loopback is opened before anything is played, except in the last
 * test, which shows how channels behave without speakers.
 */
#include "bake/sound/vorbis_writer.h"
#include "engine/audio/audio_channel.h"
#include "engine/audio/speakers.h"
#include "support/engine_test.h"

#include <numbers>
#include <ranges>

namespace engine {
namespace {

using testing::HasSubstr;

// The lowest sample is negated so that a trough counts as much as a crest. The mix must hold at
// least one sample, as the minimum and maximum of an empty range are undefined.
float Peak(const std::vector<float>& mix) {
    return std::max(std::ranges::max(mix), -std::ranges::min(mix));
}

/// The loudest sample of the next tenth of a second, once any change has settled.
float Level() {
    // This stretch is thrown away, so a call consumes 0.15 s of the mix in all, not 0.1 s.
    Speakers::Listen(0.05f);
    return Peak(Speakers::Listen(0.1f));
}

/// Hertz, over the next tenth of a second.
int HeardPitch() {
    // Counts upward zero crossings over 0.1 s, so the answer comes in steps of 10 Hz: 44 rises
    // read as 440. Callers allow 10 either way, which is one crossing more or less at the edges of
    // the stretch.
    Speakers::Listen(0.05f);
    const std::vector<float> mix = Speakers::Listen(0.1f);
    int rises = 0;
    // The mix interleaves two channels, so steps of two stay on the left one.
    for (size_t left = 2; left < mix.size(); left += 2)
        rises += mix[left - 2] < 0 && mix[left] >= 0;
    return rises * 10;
}

/// The file with another sample rate in its header, as a writer might have put it there.
std::string WithRate(std::string file, std::uint32_t rate) {
    // The first page holds the identification header alone: its kind, "vorbis", a version of four bytes, the number
    // of channels, and the rate, low byte first.
    const std::size_t header = file.find("\x01vorbis");
    // The rate starts 12 bytes in: 1 for the kind, 6 for "vorbis", 4 for the version and 1 for the
    // channels. A rate of 8000, 0x1F40, is written as 40 1F 00 00.
    for (int i = 0; i < 4; ++i)
        file[header + 12 + i] = static_cast<char>(rate >> (8 * i));

    // A page's checksum is taken over the whole page while its own four bytes are zero.
    constexpr std::size_t ChecksumAt = 22, SegmentsAt = 26;
    // Read as unsigned, since a plain char may be signed and would turn a count or a length above
    // 127 negative.
    const auto segments = static_cast<std::uint8_t>(file[SegmentsAt]);
    // A page is 27 fixed bytes, a table with one length per segment, then the segments themselves.
    // With a single segment of 30 bytes that makes 27 + 1 + 30 = 58.
    std::size_t pageSize = SegmentsAt + 1 + segments;
    for (std::size_t i = 0; i < segments; ++i)
        pageSize += static_cast<std::uint8_t>(file[SegmentsAt + 1 + i]);
    std::fill_n(&file[ChecksumAt], 4, '\0');
    // Ogg's CRC starts from zero and takes the high bit first, without reflection or a final
    // inversion. Without a matching checksum a decoder may drop the page as damaged, and the tests
    // would no longer be about the rate.
    std::uint32_t checksum = 0;
    for (std::size_t i = 0; i < pageSize; ++i) {
        checksum ^= static_cast<std::uint32_t>(static_cast<std::uint8_t>(file[i])) << 24;
        for (int bit = 0; bit < 8; ++bit)
            checksum = checksum & 0x8000'0000u ? (checksum << 1) ^ 0x04C1'1DB7u : checksum << 1;
    }
    for (int i = 0; i < 4; ++i)
        file[ChecksumAt + i] = static_cast<char>(checksum >> (8 * i));
    return file;
}

// Each channel sits on an object of its own, so a test can switch off or destroy one without
// touching another.
class Audio : public EngineTest {
protected:
    AudioChannel& NewChannel() { return *Spawn("components: {AudioChannel: {}}").GetComponent<AudioChannel>(); }

    /// The bytes of a file that holds a tone of 440 Hz.
    std::string ToneFile(float seconds, float amplitude) const {
        // The length in samples fixes the duration, and an amplitude of 0 gives a valid file of
        // pure silence.
        bake::Signal tone(static_cast<size_t>(seconds * bake::SampleRate));
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / bake::SampleRate));
        // Every call overwrites the same scratch file. That does no harm because the bytes are
        // read back before returning.
        bake::WriteVorbis(_scratch.Path() / "tone.ogg", {tone});
        return ReadFile(_scratch.Path() / "tone.ogg");
    }

    // The file gets the extension, while the asset is asked for by the bare name. Tests that need
    // different bytes side by side use different names.
    Asset<AudioClip> Clip(const std::string& name, std::string_view bytes) const {
        WriteContent(name + ".ogg", bytes);
        return Asset<AudioClip>(name);
    }

    TemporaryFolder _scratch;
};

// The clip's one second is budgeted. The first two measurements use 0.3 s of it, the next two run
// 0.3 s at 1.5 times the speed and use 0.45 s. The remaining 0.25 s lasts about 0.17 s at that
// speed, so listening for 0.3 s passes the end.
TEST_F(Audio, VolumeAndPitchReachWhatIsAlreadySounding) {
    Speakers::OpenLoopback();
    AudioChannel& channel = NewChannel();
    channel.PlayOnce(Clip("tone", ToneFile(1, 0.4f)));
    const float full = Level();
    EXPECT_GT(full, 0.1f);
    EXPECT_NEAR(HeardPitch(), 440, 10);

    channel.SetVolume(0.25f);
    channel.SetPitch(1.5f);
    // Compared with the level measured earlier, so neither the encoder's loss nor the mixer's own
    // gain matters.
    EXPECT_NEAR(Level() / full, 0.25f, 0.02f);
    EXPECT_NEAR(HeardPitch(), 660, 10);
    Speakers::Listen(0.3f);
    EXPECT_LT(Level(), 0.001f) << "a one-shot ends";
}

TEST_F(Audio, ALoopOutlastsAFloodOfOneShotsButNotItsChannel) {
    Speakers::OpenLoopback();
    AudioChannel& music = NewChannel();
    AudioChannel& effects = NewChannel();
    const Asset<AudioClip> tone = Clip("tone", ToneFile(0.25f, 0.8f));
    music.PlayLoop(tone);
    for (int i = 0; i < 100; ++i)
        effects.PlayOnce(tone);
    // Three seconds run far past the 0.25 s of the one-shots, so whatever Level hears afterwards
    // can come only from the loop.
    const float peak = Peak(Speakers::Listen(3));
    EXPECT_GT(peak, 0.8f) << "one-shots overlap";
    EXPECT_LE(peak, 1.001f) << "the limiter holds them";
    EXPECT_GT(Level(), 0.1f);

    music.Object().SetActive(false);
    EXPECT_FALSE(music.IsLooping());
    EXPECT_LT(Level(), 0.001f);
}

/// The next `seconds` of the mix as the driver hears it, a frame at a time.
std::vector<float> ListenByFrames(float seconds) {
    // Asking in sixtieths of a second makes the mixer work in small pieces, as it would with a
    // driver; 0.2 s becomes 12 requests joined into one mix.
    std::vector<float> mix;
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
        const std::vector<float> part = Speakers::Listen(1 / 60.f);
        mix.insert(mix.end(), part.begin(), part.end());
    }
    return mix;
}

// Each way of stopping is tried on a new channel. At most 0.45 s of the one-second tone is heard,
// so a one-shot that falls silent was stopped and did not simply run out.
TEST_F(Audio, WhatIsStoppedFadesOutInAFrameRatherThanTicking) {
    Speakers::OpenLoopback();
    const Asset<AudioClip> tone = Clip("tone", ToneFile(1, 0.4f));
    const Asset<AudioClip> silence = Clip("silence", ToneFile(1, 0));
    const struct {
        const char* Name;
        bool HasOneShot;
        std::function<void(AudioChannel&)> Stop;
    } Stops[] = {{"a loop stopped", false, [](AudioChannel& channel) { channel.StopLoop(); }},
                 {"a loop replaced", false, [&](AudioChannel& channel) { channel.PlayLoop(silence); }},
                 {"the channel gone", true, [](AudioChannel& channel) { channel.Object().Destroy(); }}};
    for (const auto& [name, hasOneShot, stop] : Stops) {
        AudioChannel& channel = NewChannel();
        channel.PlayLoop(tone);
        if (hasOneShot)
            channel.PlayOnce(tone);
        ListenByFrames(0.1f);
        // Measured with the one-shot already playing, so the limit on steps below grows with the
        // combined peak.
        const float full = Level();
        stop(channel);
        // Gives the engine a frame to act on the stop before the mix is read.
        Step();
        const std::vector<float> mix = ListenByFrames(0.2f);

        // A sine of 440 Hz moves by at most a sixteenth of its peak from one sample to the next; a cut by all of it.
        float largestStep = 0;
        // Ends up as the index of the last audible frame, counted per channel, hence the halving;
        // it is doubled again to find the sample in the mix.
        size_t sounding = 0;
        for (size_t left = 2; left < mix.size(); left += 2) {
            largestStep = std::max(largestStep, std::abs(mix[left] - mix[left - 2]));
            if (std::abs(mix[left]) > 1e-5f)
                sounding = left / 2;
        }
        // A twelfth lies between the sixteenth a clean sine may move and the full peak of a cut,
        // leaving some room for the fade.
        EXPECT_LT(largestStep, full / 12) << name;
        EXPECT_LT(sounding, Speakers::LoopbackRate / 30) << name << ": silent within two frames";
        EXPECT_LT(std::abs(mix[sounding * 2]), 0.001f) << name << ": no step into silence above -60 dBFS";
    }
}

TEST_F(Audio, ABrokenFileIsLoggedOnceByName) {
    Speakers::OpenLoopback();
    AudioChannel& channel = NewChannel();
    // With 20 s of tone, the flipped bit in the middle and the missing tail lie far beyond the
    // 0.15 s that Level hears. Silence there means the damage was found before any of the clip
    // sounded.
    const std::string whole = ToneFile(20, 0.4f);
    std::string holed = whole;
    holed[holed.size() / 2] ^= 1;
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"empty", ""},
                                      {"long_rubbish", std::string(100'000, 'x')},
                                      {"headless", whole.substr(0, 100)},
                                      {"cut", whole.substr(0, whole.size() - 10)},
                                      {"holed", holed}}) {
        const Asset<AudioClip> clip = Clip(name, bytes);
        channel.PlayOnce(clip);
        EXPECT_LT(Level(), 0.001f) << name;
        EXPECT_THAT(TakeErrors(), HasSubstr(name + ".ogg"));
        // The first errors have been taken by now, so an empty answer shows that playing the same
        // broken clip again adds no second line.
        channel.PlayOnce(clip);
        EXPECT_EQ(TakeErrors(), "");
    }
}

TEST_F(Audio, ARateNoSoundIsMadeAtIsRefusedWithALineThatNamesTheFile) {
    Speakers::OpenLoopback();
    AudioChannel& channel = NewChannel();
    // The samples stay the same whatever the header says, so a high rate makes them pass faster.
    // Two seconds leave enough sound for Level even at 192000.
    const std::string tone = ToneFile(2, 0.4f);
    for (const std::uint32_t rate : {0u, 1u, 0xFFFF'FFFFu}) {
        const std::string name = fmt::format("rate{}", rate);
        channel.PlayOnce(Clip(name, WithRate(tone, rate)));
        // Called only to move the mix along before the errors are taken; the level itself is not
        // checked.
        Level();
        EXPECT_THAT(TakeErrors(), HasSubstr(name + ".ogg")) << rate;
    }
    for (const std::uint32_t rate : {8'000u, 192'000u}) {
        channel.PlayOnce(Clip(fmt::format("rate{}", rate), WithRate(tone, rate)));
        EXPECT_GT(Level(), 0.1f) << rate;
    }
}

TEST_F(Audio, PreparedClipsSoundAtOnceAndABrokenOneIsLoggedAtItsPlay) {
    Speakers::OpenLoopback();
    AudioChannel& channel = NewChannel();
    const std::string tone = ToneFile(0.5f, 0.4f);
    std::vector<Asset<AudioClip>> clips;
    for (const std::string name : {"first", "second", "third", "fourth"})
        clips.push_back(Clip(name, tone));
    clips.push_back(Clip("broken", "not a sound"));
    std::vector<const AudioClip*> files;
    for (const Asset<AudioClip>& clip : clips)
        files.push_back(clip.Get());
    // Preparing the same clips twice must be harmless, and the broken one among them must stay
    // unreported until it is played.
    Speakers::Prepare(files);
    Speakers::Prepare(files);
    EXPECT_EQ(TakeErrors(), "");

    // The last is played before its turn, the others as they come.
    for (const Asset<AudioClip>& clip : std::views::reverse(clips)) {
        channel.PlayOnce(clip);
        // The reversed order starts with the broken clip, the one case in which silence is
        // expected.
        EXPECT_EQ(Level() > 0.1f, clip != clips.back()) << clip->File();
        // Lets the 0.5 s tone run out, so the next level belongs to the next clip alone.
        Speakers::Listen(0.5f);
    }
    EXPECT_THAT(TakeErrors(), HasSubstr("broken.ogg"));
}

// No loopback is opened here. IsLooping still follows PlayLoop and StopLoop, even for a clip whose
// bytes are no sound, and a null clip is accepted.
TEST_F(Audio, WithoutSpeakersChannelsAnswerAlikeAndDecodeNothing) {
    AudioChannel& channel = NewChannel();
    const Asset<AudioClip> rubbish = Clip("rubbish", "not a sound");
    channel.PlayOnce(rubbish);
    channel.PlayOnce(nullptr);
    channel.PlayLoop(rubbish);
    Step();
    EXPECT_TRUE(channel.IsLooping());
    channel.StopLoop();
    EXPECT_FALSE(channel.IsLooping());
}

} // namespace
} // namespace engine

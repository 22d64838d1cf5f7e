/*
 * Checks the sound bakers at three depths: whole recipes baked to files, effects and scores
 * rendered to samples in memory, and the notation and mastering functions on their own. The recipe
 * tests share a fixture that writes one file, runs a given baker and hands back the job with its
 * list of outputs.
 */
#include "bake/sound/effect.h"
#include "bake/sound/mastering.h"
#include "bake/sound/score.h"
#include "bake/sound/sound_bakers.h"
#include "workshop.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class SoundRecipes : public Workshop {
protected:
    Job Bake(void (*baker)(Job&), std::string_view recipe) {
        Write("noise.yaml", recipe);
        Job job(Content(), Output(), "noise", ".yaml");
        baker(job);
        return job;
    }

    std::string Baked(const std::string& file) const { return engine::ReadFile(Output() / file); }
};

TEST_F(SoundRecipes, VariantsDifferFromEachOtherButNotBetweenBakes) {
    const auto recipe = "{Variants: 2, Layers: [{Wave: Noise, Length: 0.1}]}";
    // The outputs are kept in a sorted set, so their order here does not depend on the order of
    // writing.
    EXPECT_THAT(Bake(BakeSound, recipe).Outputs(), ElementsAre("noise_1.ogg", "noise_2.ogg"));
    const std::string first = Baked("noise_1.ogg");
    EXPECT_NE(first, Baked("noise_2.ogg"));
    Bake(BakeSound, recipe);
    EXPECT_EQ(first, Baked("noise_1.ogg"));
}

TEST_F(SoundRecipes, ABadOneFailsWithItsPlaceAndTheReason) {
    // The scores reach different stages: an unreadable note, an unknown phrase, tracks of unequal
    // length (1 bar against 2), and a track that has only rests.
    const std::tuple<void (*)(Job&), const char*, const char*> cases[] = {
        {BakeSound, "Layers: []", "silent"},
        {BakeSound, "Layers: [{Pitch: [440], Length: 0.2, Gain: 0}]", "silent"},
        {BakeSound, "{Loudness: -3, Layers: [{Wave: Noise, Length: 0.05}]}", "clips"},
        {BakeSound, "Layers: [{Wave: Saw, Length: 0.2}]", "Pitch"},
        {BakeSound, "Layers: [{Pitch: [440]}]", "Length"},
        {BakeScore, "Tracks: {a: {Phrases: {x: C4 H4}, Play: [x]}}", "'H4' is no note"},
        {BakeScore, "Tracks: {a: {Play: [x]}}", "'x' names no phrase"},
        {BakeScore, "Tracks: {a: {Play: [rest]}, b: {Play: [rest*2]}}", "b has 2 bars"},
        {BakeScore, "Tracks: {a: {Program: 80, Play: [rest]}}", "the track a is silent"},
    };
    for (const auto& [baker, recipe, reason] : cases)
        EXPECT_THAT([&] { Bake(baker, recipe); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("noise.yaml:1"), HasSubstr(reason))))
            << recipe;
}

TEST(Effects, ANoteEndsWithoutAClickHoweverSlowlyItDecays) {
    for (const char* decay : {"0.3", "1", "3"}) {
        // Doubled braces are fmt's way of writing a single one.
        const auto recipe = fmt::format("Layers: [{{Wave: Square, Pitch: [440], Length: 0.1, Decay: {}}}]", decay);
        const Signal note = engine::ReadAs<Effect>(engine::ParseYaml(recipe, "click")).Synthesise(0);
        const size_t end = SamplesIn(0.1);
        ASSERT_GE(note.size(), end);
        // Looks at the last half millisecond of the stated length, which must have faded below 3%
        // of the note's peak.
        EXPECT_LT(
            Peak({note.begin() + static_cast<long>(end - SamplesIn(0.0005)), note.begin() + static_cast<long>(end)}),
            0.03f * Peak(note))
            << decay;
    }
}

TEST(Mastering, MatchesLoudnessAndHoldsDownAPeak) {
    Recording recording{Signal(SampleRate)};
    for (size_t i = 0; i < recording[0].size(); ++i)
        recording[0][i] = 0.01f * std::sin(static_cast<float>(i) / 10);
    // Nine times the height of the wave. By plain root mean square the wave is near -43 dB, so
    // lifting it to -20 takes a factor of about 14, and the spike would reach about 1.3 if nothing
    // held it down.
    recording[0][100] = 0.09f;
    Master(recording, -20, EffectWindow);
    EXPECT_NEAR(Loudness(recording, EffectWindow), -20, 0.2f);
    EXPECT_LT(Peak(recording[0]), 0.8f);
}

TEST(Notation, BarsShareTheirTimeAmongTheirWords) {
    NamedTexts phrases, keys;
    phrases["a"] = "C4! - . Fifth | - Bb3?";
    keys["Fifth"] = "36+G2";
    const Passage passage = Arrange({"rest*2", "a-2"}, phrases, keys);
    // Two bars of rest and two of the phrase. In its first bar a word lasts a quarter: C4 is 60 -
    // 2 = 58 and the dash stretches it to 0.5. Fifth starts at 2.75 and is held across the bar
    // line by a dash worth half a bar, hence 0.75; its G2 is 43 - 2 = 41.
    EXPECT_EQ(passage.Bars, 4);
    EXPECT_THAT(passage.Notes, ElementsAre(FieldsAre(2, 0.5, 58, 116), FieldsAre(2.75, 0.75, 34, 96),
                                           FieldsAre(2.75, 0.75, 41, 96), FieldsAre(3.5, 0.5, 56, 66)));
}

TEST(Scores, ALoopLastsExactlyItsBarsAndRingsOverItsSeam) {
    const auto recipe = "{Tempo: 120, IsLoop: true, Tracks: {a: {Program: 80, Gate: 1, Room: 0.3, "
                        "Phrases: {x: . . . A4}, Play: [x]}}}";
    const Signal left = engine::ReadAs<Score>(engine::ParseYaml(recipe, "loop")).Perform()[0];
    // One bar of four beats at 120 a minute takes 2 seconds; the ringing tail must not lengthen
    // it.
    ASSERT_EQ(left.size(), SamplesIn(2));
    const float beforeSeam = Peak({left.end() - 200, left.end()});
    // The bar opens with rests, so sound at its start can only be the last note carried over the
    // seam.
    EXPECT_NEAR(Peak({left.begin(), left.begin() + 200}) / beforeSeam, 1, 0.3f);
}

} // namespace
} // namespace bake

/*
 * Turns a recipe file into a finished Ogg Vorbis sound. Both entry points parse the recipe through
 * one shared helper, make a recording from it, master it and hand it to the Vorbis writer, one
 * file per recording.
 */
#include "bake/sound/sound_bakers.h"

#include "bake/sound/effect.h"
#include "bake/sound/mastering.h"
#include "bake/sound/score.h"
#include "bake/sound/vorbis_writer.h"

namespace bake {
namespace {

/// Reads the job's recipe and hands it to `bake`, naming the recipe in whatever that throws.
template <class Recipe, class Bake>
void WithRecipe(Job& job, Bake bake) {
    const std::filesystem::path file = job.Recipe();
    const engine::Node root = engine::ParseYaml(engine::ReadFile(file), file.string());
    const auto recipe = engine::ReadAs<Recipe>(root);
    // Only the baking is wrapped here: parsing and reading run before it, so what they throw
    // passes through unchanged.
    try {
        bake(recipe);
    } catch (const std::runtime_error& error) {
        root.Fail(error.what());
    }
}

} // namespace

void BakeSound(Job& job) {
    WithRecipe<Effect>(job, [&](const Effect& effect) {
        for (int variant = 0; variant < effect.Variants; ++variant) {
            Recording recording{effect.Synthesise(variant)};
            Master(recording, effect.Loudness, EffectWindow);
            TrimTail(recording);
            // Numbers count from 1: three variants end in _1, _2 and _3, while a single one has no
            // suffix.
            const std::string number = effect.Variants > 1 ? fmt::format("_{}", variant + 1) : "";
            WriteVorbis(job.Output(job.Asset() + number + ".ogg"), recording);
        }
    });
}

void BakeScore(Job& job) {
    WithRecipe<Score>(job, [&](const Score& score) {
        Recording recording = score.Perform();
        Master(recording, score.Loudness, MusicWindow);
        // A loop keeps its full length, because a cut tail would move the point where it starts
        // again.
        if (!score.IsLoop)
            TrimTail(recording);
        WriteVorbis(job.Output(job.Asset() + ".ogg"), recording);
    });
}

} // namespace bake

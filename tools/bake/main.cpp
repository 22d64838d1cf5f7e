/*
 * The command line of the baking tool: it reads the folders, thread count and filter from the
 * options, gives them to the oven together with the table of bakers, and turns the report into
 * messages and an exit code. The table ties a recipe's suffix to the function that bakes it and to
 * the folder whose code it depends on.
 */
#include "bake/model/model_baker.h"
#include "bake/oven.h"
#include "bake/sound/sound_bakers.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

namespace {

/// The slowest kinds come first, so that no thread is left alone with one at the end.
constexpr bake::Baker Bakers[] = {
    {".score.yaml", "sound", bake::BakeScore},
    {".model.yaml", "model", bake::BakeModel},
    {".sound.yaml", "sound", bake::BakeSound},
};

} // namespace

int main(int argc, char** argv) {
    bake::Oven::Folders folders{"content", "build/content", "tools/bake"};
    unsigned threads = std::thread::hardware_concurrency();
    std::string only;

    CLI::App app("Bakes the recipes of models, sounds and music into the files that the game reads.");
    app.add_option("--content", folders.Content, "The folder of recipes")->capture_default_str();
    app.add_option("--output", folders.Output, "The folder of baked files")->capture_default_str();
    app.add_option("--code", folders.Code, "This tool's sources, a change to which bakes everything again");
    app.add_option("--only", only, "Bake only recipes whose path starts with this, such as models/guns");
    app.add_option("-j,--threads", threads, "How many recipes to bake at once");
    // This macro returns from `main` by itself after `--help` or a bad option.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!std::filesystem::is_directory(folders.Content))
            throw std::runtime_error("there is no folder " + folders.Content.string());
        const bake::Oven::Report report = bake::Oven(folders, Bakers).Run(threads, only);
        for (const std::string& error : report.Errors)
            fmt::print(stderr, "error: {}\n", error);
        // A run that finds everything fresh prints nothing.
        if (!report.Baked.empty())
            fmt::print("Baked {} recipes.\n", report.Baked.size());
        // One failed recipe is enough for exit code 1, even if others were baked.
        return report.Errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

#include "app/launch.h"
#include "drive/driver.h"
#include "engine/content/installation.h"
#include "engine/core/calendar.h"
#include "engine/render/screen.h"
#include "game/data/record/save_data.h"
#include "platform/desktop/desktop.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace engine;

struct Options {
    fs::path DataFolder;
    fs::path Content;
    fs::path Record;
    uint64_t Seed = 1;
    std::array<int, 2> Size{Screen::DefaultWidth, Screen::DefaultHeight};
    std::string Now = "2027-01-04T12:00:00";
    std::string Script;
};

DateTime ParseMoment(std::string text) {
    std::erase_if(text, [](char c) { return c == '-' || c == 'T' || c == ':'; });
    const std::optional<DateTime> moment = ParseDate(text);
    return moment ? *moment : throw drive::Failure("--now takes a moment such as 2027-01-04T12:00:00");
}

/// Stores a new player's record with the file's fields in place of its own.
void StoreRecord(const fs::path& file) {
    game::SaveData& record = game::SaveData::Current();
    record.SetToDefault();
    const std::string text = ReadFile(file);
    const Node changes = ParseJson(text, file.string());
    for (const Node& field : changes.Entries())
        if (!Bound(record).FindField(field.Key()))
            field.Fail("unknown field");
    Bound(record).ReadJson(text, file.string());
    record.Save();
}

void Drive(const Options& options, const std::function<void()>& cleanUp) {
    std::vector<fs::path> content = InstalledContentFolders();
    if (!options.Content.empty())
        content.insert(content.begin(), options.Content);

    Engine engine(content, options.Seed);
    drive::Driver driver(engine, std::cout);
    driver.BeforeKill = cleanUp;
    Screen::SetWindowSize(options.Size[0], options.Size[1]);
    Calendar::Simulate(ParseMoment(options.Now));
    platform::InstallDesktopServices(options.DataFolder);
    if (!options.Record.empty())
        StoreRecord(options.Record);
    app::LaunchGame();
    driver.Step();

    std::ifstream file(options.Script);
    driver.RunScript(options.Script == "-" ? std::cin : file, options.Script);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli("Plays Quelmark by a script, as fast as it can. See docs/driver.md.");
    cli.add_option("--data-dir", options.DataFolder, "Where progress is kept; without it, a fresh temporary folder");
    cli.add_option("--content", options.Content, "A content folder whose files come before the game's")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--record", options.Record, "A JSON object to lay over the first-run player record")
        ->check(CLI::ExistingFile);
    cli.add_option("--seed", options.Seed, "For the random numbers")->capture_default_str();
    cli.add_option("--size", options.Size, "The window in pixels, as 540x960")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192));
    cli.add_option("--now", options.Now, "The calendar clock at the start")->capture_default_str();
    cli.add_option("script", options.Script, "The commands; - is standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    CLI11_PARSE(cli, argc, argv);

    const bool isTemporary = options.DataFolder.empty();
    if (isTemporary) {
        std::string pattern = fs::temp_directory_path() / "quelmark-drive-XXXXXX";
        options.DataFolder =
            mkdtemp(pattern.data()) ? pattern : throw std::system_error(errno, std::generic_category());
    }
    const auto cleanUp = [&] {
        std::error_code ignored;
        if (isTemporary)
            fs::remove_all(options.DataFolder, ignored);
    };

    // An error while the game shuts down fails the run too.
    bool hasFailed = false;
    const LogListener listener([&](LogLevel level, std::string_view) { hasFailed |= level == LogLevel::Error; });
    try {
        Drive(options, cleanUp);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        hasFailed = true;
    }
    cleanUp();
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

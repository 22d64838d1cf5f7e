#include "drive/session.h"

#include "app/launch.h"
#include "engine/content/installation.h"
#include "engine/core/calendar.h"
#include "game/data/record/save_data.h"
#include "platform/desktop/desktop.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace drive {

namespace fs = std::filesystem;
using namespace engine;

namespace {

DateTime ParseMoment(std::string text) {
    std::erase_if(text, [](char c) { return c == '-' || c == 'T' || c == ':'; });
    const std::optional<DateTime> moment = ParseDate(text);
    return moment ? *moment : throw Failure("--now takes a moment such as 2027-01-04T12:00:00");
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

} // namespace

void Session::AddOptions(CLI::App& cli) {
    cli.add_option("--data-dir", _dataFolder, "Where progress is kept; without it, a fresh temporary folder");
    cli.add_option("--content", _content, "A content folder whose files come before the game's")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--record", _record, "A JSON object to lay over the first-run player record")
        ->check(CLI::ExistingFile);
    cli.add_option("--seed", _seed, "For the random numbers")->capture_default_str();
    cli.add_option("--size", _size, "The window in pixels, as 540x960")->delimiter('x')->check(CLI::Range(1, 8192));
    cli.add_option("--now", _now, "The calendar clock at the start")->capture_default_str();
}

int Session::Run(const std::function<void(Driver&)>& play) {
    const bool isTemporary = _dataFolder.empty();
    if (isTemporary) {
        std::string pattern = fs::temp_directory_path() / "quelmark-drive-XXXXXX";
        _dataFolder = mkdtemp(pattern.data()) ? pattern : throw std::system_error(errno, std::generic_category());
    }
    const auto cleanUp = [&] {
        std::error_code ignored;
        if (isTemporary)
            fs::remove_all(_dataFolder, ignored);
    };

    // An error while the game shuts down fails the run too.
    bool hasFailed = false;
    const LogListener listener([&](LogLevel level, std::string_view) { hasFailed |= level == LogLevel::Error; });
    try {
        Launch(play, cleanUp);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        hasFailed = true;
    }
    cleanUp();
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void Session::Launch(const std::function<void(Driver&)>& play, const std::function<void()>& cleanUp) const {
    std::vector<fs::path> content = InstalledContentFolders();
    if (!_content.empty())
        content.insert(content.begin(), _content);

    Engine engine(content, _seed);
    Driver driver(engine, std::cout);
    driver.BeforeKill = cleanUp;
    Screen::SetWindowSize(_size[0], _size[1]);
    Calendar::Simulate(ParseMoment(_now));
    platform::InstallDesktopServices(_dataFolder);
    if (!_record.empty())
        StoreRecord(_record);
    app::LaunchGame();
    driver.Step();
    play(driver);
}

} // namespace drive

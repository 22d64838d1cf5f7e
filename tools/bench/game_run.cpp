/*
 * Starts the whole game in a temporary data folder and steps it frame by frame for the benchmarks.
 * The constructor sets up the window size, date, services and saved record before it launches the
 * game, then runs a first frame. After that, control goes through the driver, either by script or
 * by single steps. The folder is deleted at the end.
 */
#include "bench/game_run.h"

#include "app/launch.h"
#include "engine/audio/speakers.h"
#include "engine/content/installation.h"
#include "engine/core/calendar.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "game/data/record/save_data.h"
#include "platform/desktop/desktop.h"

#include <GLES3/gl3.h>

namespace bench {

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr std::string_view Moment = "20270104120000";
/// Seconds that the hero stands still at the start of a level.
constexpr float OpeningFreeze = 2.5f;

// The call replaces the X letters in place, so on success the string holds the name of the new
// folder.
fs::path MakeDataFolder() {
    std::string pattern = fs::temp_directory_path() / "quelmark-bench-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : throw std::system_error(errno, std::generic_category());
}

} // namespace

// Members are built in the order of their declaration, so the engine and the output exist before
// the driver that is given both.
GameRun::GameRun(std::string_view record)
    : _dataFolder(MakeDataFolder()), _engine(InstalledContentFolders(), 1), _driver(_engine, _output) {
    Screen::SetWindowSize(Screen::DefaultWidth, Screen::DefaultHeight);
    // Its looks would count in the times of the frames.
    _driver.Watches = false;
    Calendar::Simulate(*ParseDate(Moment));
    platform::InstallDesktopServices(_dataFolder);
    Speakers::Open();
    game::SaveData& saved = game::SaveData::Current();
    // Defaults go in first, so fields that the record does not mention keep a new player's values.
    saved.SetToDefault();
    Bound(saved).ReadJson(record, "the bench's record");
    saved.Save();
    app::LaunchGame();
    _driver.Step();
}

GameRun::~GameRun() {
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the process.
    std::error_code ignored;
    fs::remove_all(_dataFolder, ignored);
}

void GameRun::Drive(std::string_view script) {
    std::istringstream lines{std::string(script)};
    _driver.RunScript(lines, "bench");
    // Empties the buffer, which would otherwise grow with each script.
    _output.str({});
}

void GameRun::Step(bool draws, double* draw) {
    if (!draws) {
        _driver.Step();
        return;
    }
    _driver.Step([&] {
        const auto start = std::chrono::steady_clock::now();
        Graphics::Draw();
        // Waits until the graphics commands are complete; without it the time would cover little
        // more than submitting them.
        glFinish();
        if (draw)
            *draw = SecondsSince(start);
    });
}

void GameRun::EnterLevel() {
    Drive(fmt::format("until SelectLevelMenu\ntap SelectLevelMenu._playButton\nuntil PlayerController\nwait {}",
                      OpeningFreeze));
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench

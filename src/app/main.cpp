#include "app/launch.h"
#include "engine/audio/speakers.h"
#include "engine/content/installation.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

namespace {

using namespace engine;

constexpr int UsageError = 2;

void Play(const std::filesystem::path& dataFolder, const WindowOptions& windowOptions) {
    Engine engine(InstalledContentFolders(), std::random_device()());
    platform::InstallDesktopServices(dataFolder.empty() ? platform::DefaultDataFolder() : dataFolder, true);
    Window window(engine, windowOptions);
    Speakers::Open();
    app::LaunchGame();
    window.Run();
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path dataFolder;
    WindowOptions window{.Title = "Quelmark", .Icon = "sprites/app_icon"};
    std::array size{window.Size.x, window.Size.y};

    CLI::App cli("Quelmark: drag to move, and the guns do the rest.", "quelmark");
    cli.set_version_flag("--version", "Quelmark " QUELMARK_VERSION);
    cli.add_option("--data-dir", dataFolder, "Where progress is kept; without it, quelmark in the XDG data folder")
        ->type_name("FOLDER");
    cli.add_option("--size", size, "The window's size; without it, 540x960")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192).description(""))
        ->option_text("WxH");
    cli.add_flag("--fullscreen", window.IsFullscreen, "Fill the display");

    try {
        cli.parse(argc, argv);
        window.Size = {size[0], size[1]};
        Play(dataFolder, window);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& answer) {
        return cli.exit(answer);
    } catch (const CLI::ParseError& error) {
        std::cerr << "quelmark: " << error.what() << " (see --help)\n";
        return UsageError;
    } catch (const std::exception& error) {
        std::cerr << "quelmark: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

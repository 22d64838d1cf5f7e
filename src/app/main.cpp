/*
 * Turns the command line into a data folder and window options, then builds the engine, its
 * services, the window and the sound in that order before handing control to the window. A size is
 * checked while the arguments are parsed, so a bad one is answered before anything is opened.
 * Problems end as one line on the error stream: exit code 2 for a bad command line, EXIT_FAILURE
 * for other exceptions.
 */
#include "app/launch.h"
#include "engine/audio/speakers.h"
#include "engine/content/installation.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <optional>
#include <random>

namespace {

using namespace engine;

constexpr int UsageError = 2;
constexpr int LargestSide = 8192; ///< Pixels.

/// "540x960" as a width and a height.
std::optional<glm::ivec2> ReadSize(const std::string& text) {
    glm::ivec2 size{};
    const char* const end = text.data() + text.size();
    // Reading stops at the first character that is not part of the number: "540x960" gives 540
    // with cross on the 'x'. The end has to be ruled out before cross is read.
    const auto [cross, widthError] = std::from_chars(text.data(), end, size.x);
    if (widthError != std::errc() || cross == end || *cross != 'x')
        return std::nullopt;
    const auto [last, heightError] = std::from_chars(cross + 1, end, size.y);
    // The second number must use up the text, so "540x960px" fails. A minus sign is accepted by
    // from_chars, which is why the lower bound is tested too.
    if (heightError != std::errc() || last != end || size.x < 1 || size.y < 1 || size.x > LargestSide ||
        size.y > LargestSide)
        return std::nullopt;
    return size;
}

void Play(const std::filesystem::path& dataFolder, const WindowOptions& windowOptions) {
    // Unseen, the game would play on for nobody, holding its data folder against the next start.
    if (!Window::HasDisplay())
        throw std::runtime_error(
            "No display was found: start Quelmark from a desktop, or set DISPLAY or WAYLAND_DISPLAY");
    // Declared before the window, which refers to it, and so destroyed after it.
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
    std::string size;

    CLI::App cli("Quelmark: drag to move, and the guns do the rest.", "quelmark");
    cli.set_version_flag("--version", "Quelmark " QUELMARK_VERSION);
    cli.add_option("--data-dir", dataFolder, "Where progress is kept; without it, quelmark in the XDG data folder")
        ->type_name("FOLDER");
    cli.add_option("--size", size,
                   fmt::format("The window's size; without it, 540x960. It is never smaller than {}x{}, and one that "
                               "does not fit the desktop is made smaller in the same shape",
                               Window::SmallestSize.x, Window::SmallestSize.y))
        ->check(CLI::Validator(
            [](std::string& text) {
                return ReadSize(text) ? "" : fmt::format("takes WxH, such as 540x960, each side 1 to {}", LargestSide);
            },
            ""))
        ->type_name("WxH");
    cli.add_flag("--fullscreen", window.IsFullscreen, "Fill the display");

    try {
        cli.parse(argc, argv);
        // The option's check has already passed this text through ReadSize, so the result holds a
        // value.
        if (!size.empty())
            window.Size = *ReadSize(size);
        Play(dataFolder, window);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& answer) {
        // Help and version requests arrive as Success, which derives from ParseError, so this
        // handler must stand before the next.
        return cli.exit(answer);
    } catch (const CLI::ParseError& error) {
        std::cerr << "quelmark: " << error.what() << " (see --help)\n";
        return UsageError;
    } catch (const std::exception& error) {
        std::cerr << "quelmark: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

#pragma once

#include <filesystem>

namespace platform {

/// Sets up every service of a desktop computer, keeping their files in `dataFolder`.
/// Throws, with a message for the player, if another process uses that folder.
/// Only with `hasPlayer` does the game reach out of its window, to the browser, the clipboard or a game pad.
void InstallDesktopServices(const std::filesystem::path& dataFolder, bool hasPlayer = false);

} // namespace platform

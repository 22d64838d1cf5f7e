#pragma once

#include <filesystem>

namespace platform {

/// Sets up every service of a desktop computer, keeping their files in `dataFolder`.
/// Throws, with a message for the player, if another process uses that folder.
void InstallDesktopServices(const std::filesystem::path& dataFolder);

} // namespace platform

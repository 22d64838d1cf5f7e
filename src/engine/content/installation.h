#pragma once

#include <filesystem>
#include <vector>

namespace engine {

/// Where the running program's content is. Installed, that is share/quelmark beside its bin folder; in a build tree,
/// the authored content and the baked content that all presets share.
std::vector<std::filesystem::path> InstalledContentFolders();

} // namespace engine

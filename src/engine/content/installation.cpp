/*
 * Works out the content folders from the program's own path, which Linux gives as /proc/self/exe,
 * whatever the working directory.
 */
#include "engine/content/installation.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<fs::path> InstalledContentFolders() {
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (const fs::path installed = prefix / "share/quelmark"; fs::is_directory(installed))
        return {installed};
    // For /q/build/debug/bin/game the prefix is /q/build/debug, which gives /q/content and then
    // /q/build/content.
    const fs::path build = prefix.parent_path();
    return {build.parent_path() / "content", build / "content"};
}

} // namespace engine

#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Where this user's progress is kept: quelmark in the XDG data folder. Throws, with a message for the player, if the
/// user has no home folder.
std::filesystem::path DefaultDataFolder();

/// Makes the folder if need be, and holds it against other processes for as long as it exists.
class DataFolderLock {
public:
    /// Throws, with a message for the player that names the folder, if it cannot be made or written, or if another
    /// process holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor = -1;
};

/// Gives `file` these bytes, on disk, such that a crash at any moment leaves either the old content or the new.
/// Throws `std::system_error` on failure.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace platform

#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OwnerOnly = 0600;

class OpenFile {
public:
    OpenFile(fs::path path, int flags)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, OwnerOnly)) {
        Check(_descriptor >= 0, "open");
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
            Check(written >= 0 || errno == EINTR, "write");
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
    }
    void Sync() const { Check(fsync(_descriptor) == 0, "sync"); }

private:
    void Check(bool succeeded, const char* verb) const {
        if (const int error = errno; !succeeded)
            throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", verb, _path.string()));
    }

    fs::path _path;
    int _descriptor;
};

/// Where HOME says, or else the home of the user's account: the folder that the game happens to be started from is
/// no place for progress.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return home;
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir && account->pw_dir[0] == '/')
        return account->pw_dir;
    throw std::runtime_error(
        "There is no home folder to keep progress in: set HOME, or choose a folder with --data-dir");
}

/// Makes a file in the folder and removes it again. Only this shows that the folder can be written: the owner, the
/// mode and the mount all have a say.
void CheckWritable(const fs::path& folder) {
    std::string probe = folder / ".written-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category());
    close(descriptor);
    unlink(probe.c_str());
}

} // namespace

fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fs::path(data) / "quelmark";
    return HomeFolder() / ".local/share/quelmark";
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        CheckWritable(folder);
    } catch (const std::system_error& error) {
        // Played on, the game would lose everything won, and say so only in its log.
        throw std::runtime_error(
            fmt::format("Progress cannot be kept in {}: {}", folder.string(), error.code().message()));
    }
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format("Quelmark is already running with the data folder {}", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0)
        close(_descriptor);
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path draft = fs::path(file) += ".new";
    try {
        {
            const OpenFile written(draft, O_WRONLY | O_CREAT | O_TRUNC);
            written.Write(bytes);
            written.Sync();
        }
        fs::rename(draft, file);
    } catch (...) {
        // The file itself is still the last whole one; half a draft is of no use to anybody.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace platform

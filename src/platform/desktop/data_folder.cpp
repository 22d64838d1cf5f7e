#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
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

} // namespace

fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fs::path(data) / "quelmark";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/quelmark";
}

// A folder that cannot be made or opened is not refused: the game can be played, and each failed write is logged.
DataFolderLock::DataFolderLock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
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

/*
 * Checks where progress is kept on a desktop and what happens when that place is unusable. The
 * first test steers `DefaultDataFolder` through scoped environment variables; the second hands bad
 * folders, then a good one, to `DataFolderLock`.
 */
#include "platform/desktop/data_folder.h"
#include "support/engine_test.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using testing::HasSubstr;

/// Sets an environment variable, or unsets it for `nullptr`, until it goes.
class Environment {
public:
    Environment(const char* name, const char* value) : _name(name) {
        // Copied at once, as the text `getenv` points to may not survive the `setenv` below.
        if (const char* old = std::getenv(name))
            _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    Environment(const Environment&) = delete;
    ~Environment() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolders, WithoutAHomeProgressGoesToTheAccountsHome) {
    const fs::path accountHome = getpwuid(getuid())->pw_dir;
    // A relative path here must be passed over, so the expectations down to the `/home/somebody`
    // one rest on the home folder.
    const Environment noData("XDG_DATA_HOME", "relative/data");
    // The cast gives both entries one type; a bare `nullptr` beside `""` would not deduce.
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        const Environment noHome("HOME", home);
        EXPECT_EQ(DefaultDataFolder(), accountHome / ".local/share/quelmark") << (home ? "empty" : "unset");
    }
    const Environment home("HOME", "/home/somebody");
    EXPECT_EQ(DefaultDataFolder(), "/home/somebody/.local/share/quelmark");
    const Environment data("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DefaultDataFolder(), "/data/quelmark");
}

TEST(DataFolders, OneThatCannotBeMadeOrWrittenIsRefusedByName) {
    TemporaryFolder scratch;
    scratch.Write("file", "");
    // One path is a plain file, the other leads through it, so neither can become a folder.
    std::vector<fs::path> folders{scratch.Path() / "file", scratch.Path() / "file/quelmark"};
    // The owner's permissions do not hold back the superuser.
    if (geteuid() != 0) {
        fs::create_directory(scratch.Path() / "read_only");
        // 0500 lets the owner list and enter the folder but not create anything in it.
        chmod((scratch.Path() / "read_only").c_str(), 0500);
        folders.insert(folders.end(), {scratch.Path() / "read_only", scratch.Path() / "read_only/quelmark"});
    }
    for (const fs::path& folder : folders)
        EXPECT_THAT([&] { DataFolderLock lock(folder); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                                                              "Progress cannot be kept in " + folder.string())))
            << folder;

    const fs::path made = scratch.Path() / "new/quelmark";
    const DataFolderLock lock(made);
    EXPECT_TRUE(fs::is_directory(made));
    // The lock is still held here, so it may not keep a file of its own in the folder either.
    EXPECT_TRUE(fs::is_empty(made)) << "the trial leaves nothing behind";
}

} // namespace
} // namespace platform

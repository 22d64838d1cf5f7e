/*
 * Checks that saved records survive a killed process and failing system calls. A separate
 * `record-saver` program does the saving, so it can be killed or handed failing calls without harm
 * to the test itself. `Saver` starts it and collects the numbers that it prints, and `StoredSave`
 * then opens the folder as a fresh start would and checks that the records found there belong
 * together. Comparing the printed number with the stored one shows whether a save was lost or
 * torn.
 */
#include "engine/core/text.h"
#include "platform/desktop/file_preference_store.h"
#include "support/engine_test.h"
#include "support/numbered_records.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

extern char** environ;

namespace platform {
namespace {

using namespace engine;
using Records = NumberedRecords;
using testing::AnyOf;

/// A `record-saver` in a process of its own, whose numbers come back through a pipe.
class Saver {
public:
    Saver(const std::filesystem::path& folder, int count, const std::vector<std::string>& settings = {}) {
        int pipe[2];
        if (::pipe(pipe) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child prints into the pipe, and its copy of the reading end is closed.
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);

        std::vector<std::string> words{RECORD_SAVER, folder.string(), std::to_string(count)};
        // The given settings come before the inherited ones, so a lookup that takes the first
        // match finds them.
        std::vector<std::string> environment(settings);
        for (char** setting = environ; *setting; ++setting)
            environment.emplace_back(*setting);
        // The arrays of pointers live until this statement ends, and the strings that they point
        // into outlive them.
        const int error = posix_spawn(&_process, RECORD_SAVER, &actions, nullptr, Pointers(words).data(),
                                      Pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        // The parent must let go of the writing end; while it stays open, reading would never
        // reach the end of the output.
        close(pipe[1]);
        _output = pipe[0];
        if (error != 0)
            throw std::system_error(error, std::generic_category(), "posix_spawn");
    }
    Saver(const Saver&) = delete;
    ~Saver() {
        // `Finish` sets the process to 0, so one that has already been waited for is not signalled
        // again.
        if (_process > 0)
            Kill();
        close(_output);
    }

    /// Until it has saved once, or ended.
    void WaitForASave() {
        while (_printed.find('\n') == std::string::npos && Read()) {
        }
    }
    /// Kills it wherever it is, and answers the last number that it printed.
    int Kill() {
        kill(_process, SIGKILL);
        // What was printed before the kill is still in the pipe, so it can be read afterwards.
        return Finish();
    }
    /// Waits for it to end, and answers the last number that it printed.
    int Finish() {
        // Read to the end before waiting: a child blocked on a full pipe would never finish.
        while (Read()) {
        }
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        // The last piece is whatever follows the final line break, so the one before it is the
        // last whole line. "1\n2\n" gives 2, while "1\n2", cut off in the middle, gives 1. No
        // whole line gives 0.
        const std::vector<std::string_view> lines = Split(_printed, '\n');
        return lines.size() > 1 ? std::stoi(std::string(lines[lines.size() - 2])) : 0;
    }

private:
    /// False at the end of what it prints.
    bool Read() {
        char buffer[4096];
        const ssize_t count = read(_output, buffer, sizeof buffer);
        if (count > 0)
            _printed.append(buffer, count);
        return count != 0;
    }

    // Builds the null-terminated array that the spawn call expects. The pointers are borrowed, so
    // `words` must stay alive and unchanged.
    static std::vector<char*> Pointers(std::vector<std::string>& words) {
        std::vector<char*> pointers;
        for (std::string& word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t _process = 0;
    int _output = -1;
    std::string _printed;
};

/// What the next start finds: the whole of one save, and answers its number.
int StoredSave(const std::filesystem::path& folder) {
    const FilePreferenceStore store(folder);
    const int number = store.GetInt(Records::NumberKey);
    EXPECT_EQ(store.GetString("SaveData"), Records::Player(number)) << number;
    // The very first save has no predecessor, so its previous record must be empty.
    EXPECT_EQ(store.GetString("SaveData.Previous"), number > 1 ? Records::Player(number - 1) : "") << number;
    EXPECT_EQ(store.GetString("InLevelProgress"), Records::Resume(number)) << number;
    return number;
}

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

struct CrashSafety : testing::Test {
    TemporaryFolder Folder;
};

// QUELMARK_KILLS sets how many.
TEST_F(CrashSafety, AKillAtAnyMomentOfASaveLeavesTheOldRecordOrTheNew) {
    const int kills = Setting("QUELMARK_KILLS", 100);
    int stored = Saver(Folder.Path(), 1).Finish();
    ASSERT_EQ(StoredSave(Folder.Path()), 1);

    // Seeded with the number of kills, so a run with the same number draws the same delays.
    std::mt19937 random(kills);
    int newer = 0;
    for (int kill = 0; kill < kills; ++kill) {
        // Far more saves than can happen in the time, so it is the kill that ends the process.
        Saver saver(Folder.Path(), INT_MAX / 2);
        // Makes the kill fall among the saves and not in the start of the program.
        saver.WaitForASave();
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20'000)(random)));
        // A saver killed before its first whole line answers 0; the number stored earlier then
        // still holds.
        const int saved = std::max(stored, saver.Kill());
        const int found = StoredSave(Folder.Path());
        // One more than was printed is allowed, because the kill may come after a save is stored
        // but before its number is out.
        ASSERT_THAT(found, AnyOf(saved, saved + 1)) << "after kill " << kill;
        newer += found > saved;
        stored = found;
    }
    std::cout << kills << " kills during " << stored << " saves; " << newer
              << " found the save that was under way when it came\n";
}

TEST_F(CrashSafety, AFailedWriteSyncOrRenameLeavesTheOldRecordOrANewOneAndNoDraft) {
    for (const char* call : {"write", "fsync", "rename"}) {
        for (int from = 1; from <= 8; ++from) {
            std::filesystem::remove_all(Folder.Path());
            Saver(Folder.Path(), 2).Finish();
            // `LD_PRELOAD` puts the failing versions of the calls in front of the real ones, for
            // this child only.
            Saver(Folder.Path(), 3,
                  {fmt::format("LD_PRELOAD={}", FAILING_CALLS), fmt::format("FAIL_CALL={}", call),
                   fmt::format("FAIL_AT={}", from)})
                .Finish();
            for (const auto& file : std::filesystem::directory_iterator(Folder.Path()))
                EXPECT_NE(file.path().extension(), ".new") << file.path() << " is left after " << call << " failed";
            const int found = StoredSave(Folder.Path());
            // If the call fails from the very first time, nothing new can be stored, and the
            // second of the two clean saves must still be there.
            if (from == 1)
                EXPECT_EQ(found, 2) << call << " always failed";
            // Two clean saves and up to three under failure: the number lies between 2 and 2 + 3 =
            // 5.
            EXPECT_THAT(found, testing::AllOf(testing::Ge(2), testing::Le(5))) << call << " failed from " << from;

            // Once the disk is well again, saving goes on from there.
            Saver(Folder.Path(), 1).Finish();
            EXPECT_EQ(StoredSave(Folder.Path()), found + 1) << call << " failed from " << from;
        }
    }
}

} // namespace
} // namespace platform

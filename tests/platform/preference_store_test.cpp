/*
 * Follows a preference store through saving, reopening, damage, a full disk and a second user.
 * Tests change values through the store, then read its files directly, or replace them while it is
 * closed and open it again. The store sits in an `optional` because the folder admits one at a
 * time: the old one must go before the next is made.
 */
#include "platform/desktop/file_preference_store.h"
#include "support/engine_test.h"

#include <sys/resource.h>

#include <csignal>

namespace platform {
namespace {

using namespace engine;

struct Preferences : EngineTest {
    TemporaryFolder Folder;
    // Declared after the folder, so it is closed before the folder is removed.
    std::optional<FilePreferenceStore> Store{std::in_place, Folder.Path()};

    void Save(int gold) {
        Store->SetInt("gold", gold);
        Store->Flush();
        Step();
    }
    std::string OnDisk(std::string_view name = "preferences.json") { return ReadFile(Folder.Path() / name); }
};

TEST_F(Preferences, AFlushTakesTheWholeFrameAndValuesKeepTheirKinds) {
    Store->SetInt("gold", 5);
    Store->Flush();
    // Set after the flush but in the same frame, and still expected in the file: the write waits
    // for the step.
    Store->SetString("gun", "12");
    Step();
    EXPECT_EQ(OnDisk(), R"({"gold":5,"gun":"12"})");

    Store->SetFloat("volume", 0.1f);
    // No flush came before this, so closing the store has to save the volume by itself.
    Store.emplace(Folder.Path());
    EXPECT_EQ(Store->GetFloat("volume"), 0.1f);
    EXPECT_EQ(Store->GetString("gun"), "12");
    // Text that looks like a number is not converted; the default comes back.
    EXPECT_EQ(Store->GetInt("gun", -1), -1);
    EXPECT_EQ(Store->GetString("gold", "none"), "none");
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndThePreviousCopyServes) {
    // A file of none of the keys that the copy holds is somebody else's.
    for (int number = 1;
         const std::string damage : {"", "{\"gold\":", "[1]", "{\"gold\":{}}", "{}", R"({"asd":"sdf"})"}) {
        Save(1);
        // The second save moves gold 1 into the previous copy, which is what the damaged file must
        // fall back to.
        Save(2);
        // Closed first, so that its own saving cannot replace the damage written next.
        Store.reset();
        Folder.Write("preferences.json", damage);
        Store.emplace(Folder.Path());
        EXPECT_EQ(Store->GetInt("gold"), 1);
        Save(3);
        EXPECT_EQ(OnDisk(fmt::format("preferences.json.damaged-{}", number++)), damage);
        // Still 1 after saving 3: the damaged file was set aside and did not displace the good
        // copy.
        EXPECT_EQ(OnDisk("preferences.previous.json"), R"({"gold":1})");
    }
}

TEST_F(Preferences, AFileOfSomeOfTheCopysKeysServesAndOneWithoutACopyIsTaken) {
    Store->SetString("gun", "12");
    Save(1);
    Store->DeleteKey("gun");
    Save(2);
    Store.reset();
    // The copy holds "gun" and "gold"; sharing "gold" alone is enough for this file to be
    // accepted.
    Folder.Write("preferences.json", R"({"gold":3,"asd":"sdf"})");
    Store.emplace(Folder.Path());
    EXPECT_EQ(Store->GetInt("gold"), 3);

    // Nothing says what a file of these preferences holds, and nothing is lost.
    Store.reset();
    std::filesystem::remove(Folder.Path() / "preferences.previous.json");
    Folder.Write("preferences.json", R"({"asd":"sdf"})");
    Store.emplace(Folder.Path());
    EXPECT_EQ(Store->GetString("asd"), "sdf");
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "preferences.json.damaged-1"));
}

TEST_F(Preferences, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    Save(1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Four bytes are fewer than the ten of `{"gold":2}`. The hard limit stays, so that the usual
    // one can be restored.
    const rlimit fullDisk{4, usual.rlim_max};
    // By default this signal ends the process; ignored, it leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    Save(2);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Progress was not saved"));
    EXPECT_EQ(OnDisk(), R"({"gold":1})");

    Save(2);
    EXPECT_EQ(OnDisk(), R"({"gold":2})");
}

TEST_F(Preferences, ASecondUserOfTheFolderIsRefused) {
    EXPECT_THAT([&] { FilePreferenceStore second(Folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

} // namespace
} // namespace platform

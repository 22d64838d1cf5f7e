// What the game reads from disk, fuzzed: the preference file, the player, resume and cloud records, and the
// localisation table. QUELMARK_FUZZ names the target. A record that can be read must also start the game, which is
// then tapped at random and taken into a level for a few seconds; a crash, an escaped exception or a loader that never
// finishes stops the run. Logged errors do not: odd values in a record are logged and lived with.

#include "app/launch.h"
#include "drive/driver.h"
#include "engine/content/installation.h"
#include "engine/core/application.h"
#include "engine/core/calendar.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "game/data/record/in_level_progress.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/services/social/social_data_manager.h"
#include "game/services/social/social_manager.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/file_preference_store.h"
#include "platform/services.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int FramesPerSecond = 60;

[[noreturn]] void Fail(std::string_view why) {
    std::cerr << "fuzz: " << why << '\n';
    std::abort();
}

/// A folder of its own for each input.
class Scratch {
public:
    Scratch() {
        std::string pattern = fs::temp_directory_path() / "quelmark-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            Fail("cannot make a folder");
        _path = pattern;
    }
    Scratch(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

/// A fresh engine on the real content, with the desktop's services on `data`.
struct Game {
    explicit Game(const fs::path& data, const fs::path& content = {}) : TheEngine(Folders(content), 1) {
        Calendar::Simulate(*ParseDate("20270104120000"));
        platform::InstallDesktopServices(data);
    }

    static std::vector<fs::path> Folders(const fs::path& content) {
        std::vector<fs::path> folders = InstalledContentFolders();
        if (!content.empty())
            folders.insert(folders.begin(), content);
        return folders;
    }

    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * FramesPerSecond); ++frame)
            TheEngine.Step();
    }

    /// From the loader to the first scene after it, random taps there, and a few seconds of a level.
    void Start() {
        app::LaunchGame();
        for (int frame = 0; Scenes::ActiveIndex() == 0; ++frame) {
            if (frame > 20 * FramesPerSecond)
                Fail("the loader never finished");
            TheEngine.Step();
        }
        Run(1);
        std::ostringstream ignored;
        std::istringstream script("monkey 3");
        try {
            drive::Driver(TheEngine, ignored).RunScript(script, "fuzz");
        } catch (const drive::Failure&) {
            // The driver stops at a logged error.
        }
        if (Scenes::ActiveIndex() == game::StaticData::MenuScene)
            game::Data().LevelsDataManager().StartMap(game::Data().LevelsDataManager().CurrentMap());
        Run(6);
    }

    Engine TheEngine;
};

platform::PreferenceStore& Store() {
    return *platform::Current().Preferences;
}

void Preferences(const std::string& text) {
    const Scratch data;
    {
        std::ofstream(data.Path() / "preferences.json", std::ios::binary) << text;
        // A file that cannot be read is set aside with a warning; one that can is the player's, and must play.
        const Game probe(data.Path());
        if (!fs::exists(data.Path() / "preferences.json"))
            return;
    }
    Game game(data.Path());
    game.Start();
}

/// Starts the game on a fresh folder whose store holds `stored`, if `text` reads as a `Record`; `then` plays on.
template <class Record>
void StartIfReadable(const std::string& text, std::initializer_list<std::pair<const char*, std::string>> stored,
                     const std::function<void(Game&)>& then = {}) {
    const Scratch data;
    Game game(data.Path());
    if (!Record().Load(text))
        return;
    for (const auto& [key, value] : stored)
        Store().SetString(key, value);
    game.Start();
    if (then)
        then(game);
}

void PlayerRecord(const std::string& text) {
    StartIfReadable<game::SaveData>(text, {{"SaveData", text}});
}

void ResumeRecord(const std::string& text) {
    StartIfReadable<game::InLevelProgress>(
        text, {{"SaveData", R"({"Maps":{"0":{"Level":4},"1":{"Level":1}},"Checks":[1,2,3,4,7]})"},
               {"InLevelProgress", text}});
}

void CloudRecord(const std::string& text) {
    StartIfReadable<game::SaveData>(text, {{"SaveData", R"({"Maps":{"0":{"Level":1}}})"}}, [&](Game& game) {
        game::SocialManager::SaveToCloud(text, {});
        game.Run(1);
        game::Data().SocialDataManager().CheckSaves({});
        game.Run(6);
    });
}

void LocalizationTable(const std::string& text) {
    const Scratch content;
    fs::create_directories(content.Path() / "fuzzed");
    std::ofstream(content.Path() / "fuzzed/table.csv", std::ios::binary) << text;
    const Scratch data;
    const Game game(data.Path(), content.Path());
    game::LocalizationManager::Read("fuzzed");
    for (const game::SystemLanguage language : game::LocalizationManager::Languages()) {
        game::LocalizationManager::SetLanguage(language);
        try {
            game::LocalizationManager::HasKey("Key");
        } catch (const std::out_of_range&) {
            // The table has no column for the language.
        }
    }
}

using Target = void (*)(const std::string&);

Target ChosenTarget() {
    static const std::map<std::string, Target, std::less<>> targets{{"preferences", &Preferences},
                                                                    {"player_record", &PlayerRecord},
                                                                    {"resume_record", &ResumeRecord},
                                                                    {"cloud_record", &CloudRecord},
                                                                    {"localization", &LocalizationTable}};
    const char* name = std::getenv("QUELMARK_FUZZ");
    const auto target = targets.find(name ? name : "");
    return target != targets.end() ? target->second : (Fail("QUELMARK_FUZZ names no target"), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Target target = [] {
        Log::SetShownLevel(LogLevel::Error);
        setenv("ALSOFT_DRIVERS", "null", 0);
        return ChosenTarget();
    }();
    try {
        target(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    return 0;
}

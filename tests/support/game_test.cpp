/*
 * Puts the engine on desktop services over a temporary data folder, and starts either the whole
 * game or just its data. The free functions below read the content files directly, to tell whether
 * a template builds, which scene a map has and where an entry is written.
 */
#include "support/game_test.h"

#include "app/launch.h"
#include "drive/driver.h"
#include "engine/content/content_files.h"
#include "engine/core/calendar.h"
#include "engine/scene/template.h"
#include "game/data/record/save_data.h"
#include "game/data/settings/static_data.h"
#include "game/services/loomkit/vx_manager.h"
#include "platform/desktop/desktop.h"

#include <sstream>

namespace game {

GameTest::GameTest() {
    platform::InstallDesktopServices(DataFolder());
}

GameTest::~GameTest() {
    StopEngine();
}

void GameTest::Launch() {
    app::LaunchGame();
    Step();
}

void GameTest::StartData(std::string_view record) {
    // The record is loaded before the templates are instantiated, so they start on the finished
    // one.
    ASSERT_TRUE(SaveData::Current().Load(record)) << record;
    if (!Loomkit::VxManager::instance())
        Loomkit::VxBootstrapper::ExecuteVxManager();
    Template<>("templates/services/data_manager").Instantiate();
    Template<>("templates/services/scene_services").Instantiate();
}

void GameTest::Restart(uint64_t seed) {
    // Both clock readings are taken before the engine is replaced, then handed to the new one.
    // With UTC at 12:00 and local time at 14:00, the offset kept is two hours.
    const DateTime now = Calendar::UtcNow();
    const TimeSpan localOffset = Calendar::LocalNow() - now;
    RestartEngine(seed);
    Calendar::Simulate(now, localOffset);
    platform::InstallDesktopServices(DataFolder());
}

std::string GameTest::Drive(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::ostringstream output;
    drive::Driver(TheEngine(), output).RunScript(lines, "script");
    return output.str();
}

std::string BuildFailure(const std::string& path) {
    // Only a `ContentError` becomes text; another kind of exception passes on to the caller.
    try {
        Prototype::Load(path);
        return "";
    } catch (const ContentError& error) {
        return error.what();
    }
}

int SceneIndexOf(MapId map) {
    // The entry under `_maps` is itself a path, to the map's own settings file. A map without an
    // offset there gets the menu's index.
    const Node& settings = ContentFiles::Yaml(ContentFiles::Yaml("settings/game").At("_maps").At(EnumName(map)).Text());
    const Node* offset = settings.Find("SceneIndexFromMenuScene");
    return StaticData::MenuScene + (offset ? static_cast<int>(offset->Integer()) : 0);
}

std::string ScenePathOf(MapId map) {
    return ContentFiles::Yaml("settings/engine").At("Scenes").Items().at(SceneIndexOf(map)).Text();
}

std::string WhereIsWritten(std::string_view path, std::initializer_list<std::string> keys) {
    const Node* node = &ContentFiles::Yaml(path);
    // The walk stops at the first key it can't follow and keeps the last node reached. If a gun
    // lacks `Miss`, the answer is the place of its `_parametersToGenerate`, so a report about a
    // missing entry still points somewhere useful.
    for (const std::string& key : keys) {
        const Node* next = node->IsMap() ? node->Find(key) : nullptr;
        if (!next)
            break;
        node = next;
    }
    return node->Key().empty() ? node->Where().ToString()
                               : fmt::format("{}: {}", node->Where().ToString(), node->Key());
}

} // namespace game

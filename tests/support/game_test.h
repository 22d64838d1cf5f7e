#pragma once

#include "game/foundation/ids/level_ids.h"
#include "support/engine_test.h"

namespace game {

using namespace engine;

/// The real engine and content on the desktop's services, with a data folder of its own. No scene is loaded until the
/// test asks: `Launch` starts the whole game, and `Spawn` makes just the objects that a test needs.
class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game from its loader.
    void Launch();
    /// In place of a scene: the services, the data manager, the catalogue, sound and the pool. `record` is JSON, laid
    /// over the player record first.
    void StartData(std::string_view record = "{}");
    /// Quits, and sets up a fresh engine on the same data folder with the calendar clock where it was.
    void Restart(uint64_t seed = 1);
    /// Runs lines of a driver script, and answers what they print. One that fails throws.
    std::string Drive(std::string_view script);

    const std::filesystem::path& DataFolder() const { return _data.Path(); }

private:
    TemporaryFolder _data;
};

/// Why the template at that content path does not build, or empty if it does. Nothing is logged, so that a check
/// can leave out what the loading check reports.
std::string BuildFailure(const std::string& path);

/// The index of a map's scene, as its settings place it: the menu's, plus the map's `SceneIndexFromMenuScene`.
int SceneIndexOf(MapId map);
/// The content path of that scene.
std::string ScenePathOf(MapId map);

/// Where a content file writes the entry that the keys lead to, as "file:line: key"; as far as they lead.
std::string WhereIsWritten(std::string_view path, std::initializer_list<std::string> keys);

} // namespace game

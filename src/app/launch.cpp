/*
 * Runs the Loomkit bootstrapper first, and only then asks for scene 0.
 */
#include "app/launch.h"

#include "engine/scene/scenes.h"
#include "game/services/loomkit/vx_manager.h"

namespace app {
namespace {

constexpr int LoaderScene = 0;

} // namespace

void LaunchGame() {
    game::Loomkit::VxBootstrapper::ExecuteVxManager();
    engine::Scenes::Load(LoaderScene);
}

} // namespace app

#include "app/launch.h"

#include "engine/scene/scenes.h"

namespace app {
namespace {

constexpr int LoaderScene = 0;

} // namespace

void LaunchGame() {
    engine::Scenes::Load(LoaderScene);
}

} // namespace app

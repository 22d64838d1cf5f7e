#pragma once

// What nearly every file of the game needs: components, tweens, the shared ids, and the engine's names unqualified.

#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/foundation/ids/ids.h"

namespace game {

using namespace engine;

} // namespace game

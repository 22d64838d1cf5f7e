#pragma once

#include "engine/ui/canvas.h"
#include "game/foundation/prelude.h"

// How the level's windows come and go, on unscaled time. Each fade takes the place of the group's last one.
namespace game {

Tween FadeIn(CanvasGroup& window, float duration);
/// The window takes no input from now on.
Tween FadeOut(CanvasGroup& window, float duration);

} // namespace game

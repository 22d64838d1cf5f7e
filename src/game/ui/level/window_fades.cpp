/*
 * Switches a window's input at once and lets its alpha follow: FadeIn starts from zero, FadeOut
 * from whatever alpha it finds.
 */
#include "game/ui/level/window_fades.h"

namespace game {

Tween FadeIn(CanvasGroup& window, float duration) {
    Tweens::Kill(window);
    window.SetInteractable(true);
    window.SetAlpha(0);
    return window.FadeTo(1, duration).SetUnscaled();
}

Tween FadeOut(CanvasGroup& window, float duration) {
    Tweens::Kill(window);
    window.SetInteractable(false);
    return window.FadeTo(0, duration).SetUnscaled();
}

} // namespace game

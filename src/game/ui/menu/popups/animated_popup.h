#pragma once

#include "engine/ui/canvas.h"
#include "game/foundation/prelude.h"

namespace game {

/// The base of popups that dim the screen and slide up from below it. They move on unscaled time, so they also arrive
/// and leave in a paused level. A subclass that has its own `Bind`, wake, enable or disable hook calls this one's.
class AnimatedPopup : public Component {
public:
    static constexpr float MOVE_TIME = 0.7f;
    static constexpr float FADE_TIME = 0.7f;
    static constexpr float DELAY = 0.5f; ///< Before the panel comes in, and before the overlay goes.

    void Bind(Fields& fields) override;

    /// When the panel has arrived.
    virtual void Showed() {}
    /// Slides the panel out, and then deactivates the popup.
    virtual void Close();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { StopMoving(); }

private:
    void StopMoving();
    Vector2 BelowScreen() const;

    Ref<CanvasGroup> _overlay;
    Ref<Element> _popup;
    Vector2 _startPosition; ///< From the panel's anchor, so that it holds when the window is resized.
};

} // namespace game

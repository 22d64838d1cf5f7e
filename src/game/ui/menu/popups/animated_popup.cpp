/*
 * Slides a panel in over a dimming overlay, and out again. The tweens of both directions carry the
 * popup as their id, so `StopMoving` ends whichever is under way.
 */
#include "game/ui/menu/popups/animated_popup.h"

#include "engine/render/screen.h"

namespace game {

REGISTER_CLASS(AnimatedPopup);

void AnimatedPopup::Bind(Fields& fields) {
    FIELDS(fields, _overlay, _popup);
}

// Read before `OnEnable` moves the panel below the screen, or that would become its resting place.
void AnimatedPopup::OnWake() {
    _startPosition = _popup->AnchoredPosition();
}

void AnimatedPopup::OnEnable() {
    _overlay->SetAlpha(0);
    _overlay->FadeTo(1, FADE_TIME).SetEase(Ease::Linear).SetUnscaled().SetId(this);
    _popup->SetAnchoredPosition(BelowScreen());
    _popup->AnchoredMoveTo(_startPosition, MOVE_TIME)
        .SetEase(Ease::OutBack)
        .SetDelay(DELAY)
        .SetUnscaled()
        .SetId(this)
        .OnComplete({this, [this] { Showed(); }});
}

void AnimatedPopup::Close() {
    StopMoving();
    // The panel is out after 0.7 s but the overlay takes 0.5 + 0.7 = 1.2 s, so the overlay's end
    // deactivates the popup.
    _overlay->FadeTo(0, FADE_TIME)
        .SetEase(Ease::Linear)
        .SetDelay(DELAY)
        .SetUnscaled()
        .SetId(this)
        .OnComplete({this, [this] { Object().SetActive(false); }});
    _popup->AnchoredMoveTo(BelowScreen(), MOVE_TIME).SetEase(Ease::InBack).SetUnscaled().SetId(this);
}

void AnimatedPopup::StopMoving() {
    Tweens::Kill(this);
}

Vector2 AnimatedPopup::BelowScreen() const {
    // Anchored positions are in canvas units: 1920 pixels at a scale of 2 are 960.
    const float pixelsPerUnit = Object().GetComponentInParent<Canvas>()->Scale();
    return _startPosition - Vector2(0, engine::Screen::Size().y / pixelsPerUnit);
}

} // namespace game

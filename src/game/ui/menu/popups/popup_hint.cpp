/*
 * Plays one hint bubble at a time, as the event bus asks. A show puts the shrunken bubble on the
 * point and grows it towards its rest; a hide runs back to the `_startPoint` which that show
 * stored. Both go through `Transform`, which first kills what the bubble was doing, so a new
 * request takes over at once.
 */
#include "game/ui/menu/popups/popup_hint.h"

namespace game {

REGISTER_CLASS(PopupHint);

namespace {

constexpr float ShrunkScale = 0.1f;
constexpr float EndlessUpTo = 0.1f; ///< Seconds.

} // namespace

void PopupHint::Bind(Fields& fields) {
    FIELDS(fields, _text, _container, _animationTime);
}

void PopupHint::OnWake() {
    _centralXPosition = _container->AnchoredPosition().x;
}

void PopupHint::OnEnable() {
    _container->Object().SetActive(false);
    Listen(Bus<EventShowHint>(), &PopupHint::OnShowHint);
}

void PopupHint::OnShowHint(const EventShowHint& event) {
    if (event.IsShow)
        Show(event.Text, event.Position, event.Duration, event.RestHeight);
    else
        Hide();
}

void PopupHint::Show(std::string text, Vector3 point, float duration, std::optional<float> restHeight) {
    SceneObject& bubble = _container->Object();
    bubble.SetActive(true);
    _text->SetText(std::move(text));
    // The text has just changed the bubble's size, which `PlaceAbove` reads below.
    _container->LayOutNow();

    _startPoint = Object().WorldToLocal({point.x, point.y, 0});
    bubble.SetLocalScale(Vector3(ShrunkScale));
    bubble.SetLocalPosition(_startPoint);
    const Vector3 rest = restHeight ? Vector3(_centralXPosition, Object().WorldToLocal({point.x, *restHeight, 0}).y, 0)
                                    : PlaceAbove(_startPoint);
    const Tween sequence = Transform(1, rest, Ease::OutBack);
    // The hide belongs to this sequence, so a later `Show` kills it too, and an old duration
    // cannot cut a new hint short.
    if (duration > EndlessUpTo)
        sequence.AppendInterval(duration).AppendCallback({this, &PopupHint::Hide});
}

void PopupHint::Hide() {
    const Action<> deactivate(this, [this] { _container->Object().SetActive(false); });
    Transform(ShrunkScale, _startPoint, Ease::InBack).OnComplete(deactivate);
}

Vector3 PopupHint::PlaceAbove(Vector3 point) const {
    // Near the top there is no room above, and the bubble hangs below the point instead.
    const Rect room = Element::Of(Object()).LocalRect();
    // With the top at 960 and a bubble 200 high, a point at 600 needs 600 + 250 + 100 = 950 and
    // fits. A point at 620 needs 970, so its bubble goes to 370.
    const bool fitsAbove = point.y + TopIndent + _container->Size().y / 2 <= room.Min.y + room.Size.y;
    return {_centralXPosition, point.y + (fitsAbove ? TopIndent : -TopIndent), 0};
}

Tween PopupHint::Transform(float scale, Vector3 position, Ease ease) {
    SceneObject& bubble = _container->Object();
    Tweens::Kill(bubble);
    return Tweens::Sequence(this)
        .SetId(bubble)
        .SetUnscaled()
        .Append(Tweens::Scale(bubble, scale, _animationTime).SetEase(ease))
        .Join(Tweens::LocalMove(bubble, position, _animationTime).SetEase(ease));
}

} // namespace game

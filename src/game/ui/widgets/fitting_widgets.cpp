/*
 * Adapts elements to the room they have. The safe-area offset is applied once at the start,
 * whereas the aspect-ratio and shrinking components measure the parent again in each frame and so
 * follow its changes. RefitAfterAFrame is a free routine that its caller has to run.
 */
#include "game/ui/widgets/fitting_widgets.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace game {

REGISTER_CLASS(TopSafeAreaOffset);
REGISTER_CLASS(UIPreserveAspectRatio);
REGISTER_CLASS(ShrinkToFit);

Routine RefitAfterAFrame(Ref<Fitter> fitter) {
    fitter->SetEnabled(false);
    co_await NextFrame();
    fitter->SetEnabled(true);
    Element::Of(fitter->Object()).LayOutNow();
}

void TopSafeAreaOffset::Bind(Fields& fields) {
    FIELDS(fields, _isTopOnly);
}

void TopSafeAreaOffset::OnStart() {
    // Only the band at the top counts: a phone's notch is often taller than the bar at its bottom edge.
    const float band = static_cast<float>(Screen::Height()) - Screen::SafeArea().Max().y;
    if (band <= 0)
        return;

    Element& panel = Element::Of(Object());
    // Dividing by the canvas scale turns pixels into reference units, and subtracting the negative
    // correction enlarges the drop: a band of 100 pixels at scale 2 gives 50 + 10 = 60.
    const Vector2 drop(0, band / Object().GetComponentInParent<Canvas>()->Scale() - CorrectionOffset);
    // With both vertical offsets at 0 the panel lies flush with its anchors, and moving it whole
    // would push its lower edge past them; so only the upper edge comes down.
    if (!_isTopOnly && (panel.OffsetMax().y != 0 || panel.OffsetMin().y != 0))
        panel.SetAnchoredPosition(panel.AnchoredPosition() - drop);
    else
        panel.SetOffsets(panel.OffsetMin(), panel.OffsetMax() - drop);
}

void UIPreserveAspectRatio::Bind(Fields& fields) {
    FIELDS(fields, _width, _height);
}

void UIPreserveAspectRatio::OnFrame() {
    const Vector2 room = Element::Of(*Object().Parent()).Size();
    const float ratio = _width / _height;
    // Full width is tried first. At ratio 2, a room of 400 by 300 gives 400 by 200; a room of 400
    // by 100 would need a height of 200, so the height rules and the result is 200 by 100.
    Element::Of(Object()).SetSize(room.x / ratio <= room.y ? Vector2(room.x, room.x / ratio)
                                                           : Vector2(ratio * room.y, room.y));
}

void ShrinkToFit::OnFrame() {
    const Vector2 room = Element::Of(*Object().Parent()).Size();
    const Vector2 own = Element::Of(Object()).Size();
    // The tighter axis decides: 500 by 200 in a room of 400 by 300 gives min(1, 0.8, 1.5) = 0.8.
    // An axis without size counts as 1, which avoids a division by zero.
    const float scale = std::min({1.f, own.x > 0 ? room.x / own.x : 1.f, own.y > 0 ? room.y / own.y : 1.f});
    if (Object().LocalScale().x != scale)
        Object().SetLocalScale(Vector3(scale, scale, 1));
}

} // namespace game

/*
 * Walks a canvas's objects depth first, parents before children, and hands each graphic a pen
 * carrying the inherited look. The look is copied at each element, so fading, sinking and greying
 * reach what lies below but not the siblings. Sinking is a matrix applied after the world matrix,
 * which leaves the objects' own poses alone. Masks bracket the painting of their children in the
 * draw list.
 */
#include "engine/ui/drawing/canvas_painter.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/pen.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr Color GreyedTint{0.8f, 0.82f, 0.87f, 1};
constexpr Color PressedTint{0.88f, 0.88f, 0.9f, 1};
constexpr float PressedScale = 0.95f;
constexpr float PressedDrop = 5; ///< Reference units.

Matrix4 Sunk(Vector2 middle, float depth, float canvasScale) {
    const float scale = Lerp(1.f, PressedScale, depth);
    // Scaling works from the screen's origin, so the first term moves the middle back to its
    // place: at scale 0.95 a middle at x = 100 lands on 95 and is shifted by 5. The drop is then
    // added in pixels.
    const Vector2 shift = middle * (1 - scale) - Vector2(0, PressedDrop * canvasScale * depth);
    return PoseMatrix({shift, 0}, Quaternion(), Vector3(scale));
}

} // namespace

CanvasPainter::CanvasPainter(const Canvas& canvas, DrawList& list)
    : _canvas(canvas), _list(list), _scale(canvas.Scale()) {}

void CanvasPainter::Paint() const {
    PaintElement(_canvas.GetElement(), {});
}

void CanvasPainter::PaintElement(const Element& element, Look look) const {
    const Element::Parts& parts = element.GetParts();
    if (parts.Group && parts.Group->IsEnabled())
        look.Tint.A *= parts.Group->Alpha();
    // Alpha is only multiplied on the way down, so nothing below could show again.
    if (look.Tint.A <= 0)
        return;

    const Control* control = parts.Pressable;
    if (const float depth = control ? control->Depth() : 0; depth > 0) {
        // The new matrix goes on the right and so acts first. Its middle comes from the unsunk
        // world pose, and the outer controls' sinking must then move the result.
        look.Sinking *= Sunk(element.ScreenRect().Center(), depth, _scale);
        look.Tint = look.Tint * Lerp(Color::White, PressedTint, depth);
    }
    // Kept from before the greying: a control with an off sprite shows that untinted, while its
    // children still turn grey.
    Color ownTint = look.Tint;
    if (control && control->IsGreyed()) {
        look.Tint = look.Tint * GreyedTint;
        if (!control->OffSprite())
            ownTint = look.Tint;
    }

    if (const Graphic* graphic = parts.Picture; graphic && graphic->IsEnabled() && graphic->GetColor().A > 0) {
        const Pen pen(_list, look.Sinking * element.Object().WorldMatrix(), _scale, ownTint * graphic->GetColor());
        const Rect rect = element.LocalRect();
        if (rect.Size.x > 0 && rect.Size.y > 0)
            graphic->Draw(pen, rect);
    }

    if (parts.Window && parts.Window->IsEnabled())
        PaintMasked(element, *parts.Window, look);
    else
        PaintChildren(element.Object(), look);
}

void CanvasPainter::PaintChildren(const SceneObject& object, const Look& look) const {
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive())
            continue;
        if (const Element* element = Element::Find(*child); !element)
            PaintChildren(*child, look);
        else if (!element->GetParts().Root)
            PaintElement(*element, look);
    }
}

void CanvasPainter::PaintMasked(const Element& element, const Mask& mask, const Look& look) const {
    const Pen pen(_list, look.Sinking * element.Object().WorldMatrix(), _scale, Color::White);
    const Rect rect = element.LocalRect();
    const Sprite* shape = mask.Shape().Get();
    // A clip is an upright rectangle, and its size here is simply units times the canvas scale.
    // That holds only while nothing turns, sinks or scales the element; otherwise the mask is
    // drawn as a shape.
    if (!shape && !mask.IsInverted() && pen.IsAtRest()) {
        _list.PushClip({pen.ToScreen(rect.Min), rect.Size * _scale});
        PaintChildren(element.Object(), look);
        _list.PopClip();
        return;
    }

    // What is drawn before EndMask forms the mask, and what follows up to PopMask is subject to
    // it, so the children must come between those two.
    _list.BeginMask(mask.IsInverted());
    if (!shape)
        pen.Quad(rect, {}, {});
    else if (shape->Border() == SpriteBorder())
        pen.Quad(rect, {{0, 0}, {1, 1}}, {&shape->TextureFor(pen.Detail() * rect.Size.x / shape->Size().x)});
    else
        pen.Sliced(*shape, rect, BorderScaleWithin(*shape, rect.Size, 1));
    _list.EndMask();
    PaintChildren(element.Object(), look);
    _list.PopMask();
}

} // namespace engine

/*
 * Binds a graphic's colour to content and tweens it through callbacks that read and write
 * `_color`; `FadeTo` changes the alpha alone.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::Bind(Fields& fields) {
    fields.Add("color", _color);
}

Tween Graphic::ColorTo(Color color, float duration) {
    return Tweens::To(this, [this] { return _color; }, [this](Color now) { _color = now; }, color, duration);
}

Tween Graphic::FadeTo(float alpha, float duration) {
    return Tweens::To(this, [this] { return _color.A; }, [this](float now) { _color.A = now; }, alpha, duration);
}

} // namespace engine

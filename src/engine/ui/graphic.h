#pragma once

#include "engine/core/color.h"
#include "engine/ui/element.h"

namespace engine {

class Pen;

/// A widget that draws in its rectangle, under its object's children. An object has one at most.
class Graphic : public Widget {
public:
    void Bind(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    Tween ColorTo(Color color, float duration);
    Tween FadeTo(float alpha, float duration);

    /// The size that shows it whole, for a `Fitter`.
    virtual float NaturalWidth() const { return 0; }
    virtual float NaturalHeight(float /*width*/) const { return 0; }
    /// `pen` is set to the object's own space and already carries the colour.
    virtual void Draw(const Pen& pen, const Rect& rect) const = 0;

private:
    Color _color;
};

} // namespace engine

#pragma once

#include "engine/core/color.h"

namespace engine {

class Canvas;
class DrawList;
class Element;
class Mask;
class SceneObject;

/// Walks one canvas in drawing order, and adds what it shows to a list.
class CanvasPainter {
public:
    CanvasPainter(const Canvas& canvas, DrawList& list);

    void Paint() const;

private:
    /// What an object passes on to those below it.
    struct Look {
        Color Tint;
        Matrix4 Sinking{1}; ///< From screen to screen, for the pressed controls above.
    };

    void PaintElement(const Element& element, Look look) const;
    void PaintChildren(const SceneObject& object, const Look& look) const;
    void PaintMasked(const Element& element, const Mask& mask, const Look& look) const;

    const Canvas& _canvas;
    DrawList& _list;
    float _scale;
};

} // namespace engine

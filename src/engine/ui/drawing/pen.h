#pragma once

#include "engine/core/color.h"
#include "engine/render/draw_list.h"

namespace engine {

class Sprite;

/// Draws into a list in some object's own space.
class Pen {
public:
    /// `restScale` is the canvas's: the pixels for each unit of an object that nothing scales.
    Pen(DrawList& list, const Matrix4& toScreen, float restScale, Color tint);

    Color Tint() const { return _tint; }
    /// Pixels for each unit to make pictures at. It stays the same while an object pops in or pulses.
    float Detail() const;
    /// Whether units lie on the screen upright, at exactly `Detail`.
    bool IsAtRest() const;
    Vector2 ToScreen(Vector2 point) const { return _origin + _right * point.x + _up * point.y; }
    /// The same pen in screen pixels.
    Pen OnScreen() const { return {_list, Matrix4(1), 1, _tint}; }

    void Quad(const Rect& rect, const Rect& uv, Brush brush) const { Quad(rect, uv, brush, _tint); }
    void Quad(const Rect& rect, const Rect& uv, Brush brush, Color color) const;
    /// The sprite pulled to `rect`. Its border keeps its size, times `borderScale`, as far as there is room.
    void Sliced(const Sprite& sprite, const Rect& rect, float borderScale, const Material* material = nullptr) const;
    /// The part of `rect` that a hand sweeps from the top in `turns`, clockwise when positive.
    void Sector(const Rect& rect, float turns, Brush brush) const;

private:
    DrawList& _list;
    Vector2 _origin;
    Vector2 _right;
    Vector2 _up;
    float _restScale;
    Color _tint;
};

/// `scale`, or less if the sprite's border would not fit into `size`.
float BorderScaleWithin(const Sprite& sprite, Vector2 size, float scale);

} // namespace engine

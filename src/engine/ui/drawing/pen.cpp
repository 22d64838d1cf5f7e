/*
 * Turns rectangles, sliced sprites and clock-like sectors in an object's space into screen
 * vertices for a draw list. Each shape passes its points through ToScreen, which uses just the
 * origin and two axes taken from the matrix. Detail decides how fine a texture to ask for, apart
 * from the size at which the shape is drawn.
 */
#include "engine/ui/drawing/pen.h"

#include "engine/render/sprite.h"

namespace engine {
namespace {

/// An object may swell by this much before its pictures are made finer.
constexpr float DetailStep = 1.3f;

/// Where a sliced sprite is cut along one axis, on the screen and in the texture.
struct Cuts {
    std::array<float, 4> Position;
    std::array<float, 4> Uv;
};

Cuts CutsAlong(float start, float length, float spriteLength, float low, float high, float borderScale) {
    // Borders that do not fit shrink together. With borders of 20 and 30, a length of 100 is cut
    // at 0, 20, 70 and 100; a length of 25 halves them, giving 0, 10, 10 and 25 with no middle
    // left. Without borders the scale is 0, which avoids dividing by zero.
    const float scale = low + high > 0 ? std::min(borderScale, length / (low + high)) : 0;
    return {{start, start + low * scale, start + length - high * scale, start + length},
            {0, low / spriteLength, 1 - high / spriteLength, 1}};
}

} // namespace

float BorderScaleWithin(const Sprite& sprite, Vector2 size, float scale) {
    const SpriteBorder& border = sprite.Border();
    const Vector2 edges(border.Left + border.Right, border.Bottom + border.Top);
    // One scale has to suit both axes, so the tighter one decides. An axis without borders sets no
    // limit and would divide by zero.
    for (const int axis : {0, 1})
        if (edges[axis] > 0)
            scale = std::min(scale, size[axis] / edges[axis]);
    return scale;
}

// The columns of the matrix are its x axis, y axis and translation; their z parts are dropped.
Pen::Pen(DrawList& list, const Matrix4& toScreen, float restScale, Color tint)
    : _list(list), _origin(toScreen[3]), _right(toScreen[0]), _up(toScreen[1]), _restScale(restScale), _tint(tint) {}

float Pen::Detail() const {
    const float swell = std::max(Length(_right), Length(_up)) / _restScale;
    if (swell <= DetailStep)
        return _restScale;
    // Rounds up to a power of the step, so that a changing scale asks for few different sizes. A
    // swell of 1.5 is 1.55 steps, which becomes 2 and gives 1.69 times the rest scale.
    return _restScale * std::pow(DetailStep, std::ceil(std::log(swell) / std::log(DetailStep)));
}

bool Pen::IsAtRest() const {
    // Compares directions as well as lengths, so a turned or mirrored object fails too. The
    // position does not matter.
    return Distance(_right, {_restScale, 0}) + Distance(_up, {0, _restScale}) < _restScale * 1e-3f;
}

void Pen::Quad(const Rect& rect, const Rect& uv, Brush brush, Color color) const {
    const PackedColor tint = Pack(color);
    const auto corner = [&](Vector2 share) {
        return FlatVertex{ToScreen(rect.Min + rect.Size * share), uv.Min + uv.Size * share, tint};
    };
    _list.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, brush);
}

void Pen::Sliced(const Sprite& sprite, const Rect& rect, float borderScale, const Material* material) const {
    const SpriteBorder& border = sprite.Border();
    const Cuts x = CutsAlong(rect.Min.x, rect.Size.x, sprite.Size().x, border.Left, border.Right, borderScale);
    const Cuts y = CutsAlong(rect.Min.y, rect.Size.y, sprite.Size().y, border.Bottom, border.Top, borderScale);
    // Borders are drawn at `borderScale`, so the texture is chosen for them rather than for the
    // stretched middle.
    const Brush brush{&sprite.TextureFor(Detail() * borderScale), material};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vector2 min(x.Position[column], y.Position[row]);
            const Vector2 size = Vector2(x.Position[column + 1], y.Position[row + 1]) - min;
            const Vector2 uv(x.Uv[column], y.Uv[row]);
            // Cells without area are left out; a sprite with no border comes down to the middle
            // cell alone.
            if (size.x > 0 && size.y > 0)
                Quad({min, size}, {uv, Vector2(x.Uv[column + 1], y.Uv[row + 1]) - uv}, brush);
        }
    }
}

void Pen::Sector(const Rect& rect, float turns, Brush brush) const {
    const PackedColor tint = Pack(_tint);
    const auto vertex = [&](Vector2 share) { return FlatVertex{ToScreen(rect.Min + rect.Size * share), share, tint}; };
    const auto onEdge = [&](float turn) {
        const float angle = std::copysign(turn, turns) * 2 * Pi;
        const Vector2 hand(std::sin(angle), std::cos(angle));
        // Dividing by the larger part pushes the hand's tip from a circle out to the square: at an
        // eighth of a turn (0.71, 0.71) becomes (0.5, 0.5), which is the corner at share (1, 1).
        return vertex(0.5f + hand * 0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
    };

    // Eighths of a turn end in the middle of a side or in a corner, so each is one triangle.
    constexpr float Eighth = 0.125f;
    constexpr std::array<uint32_t, 3> Indices{0, 1, 2};
    // The last step is cut short: 0.3 turns give triangles ending at 0.125, 0.25 and 0.3. Zero
    // turns draw nothing.
    for (float turn = 0; turn < std::abs(turns); turn += Eighth) {
        const float end = std::min(turn + Eighth, std::abs(turns));
        _list.AddTriangles(std::array{vertex(Vector2(0.5f)), onEdge(turn), onEdge(end)}, Indices, brush);
    }
}

} // namespace engine

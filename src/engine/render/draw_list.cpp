/*
 * Collects flat shapes into shared vertex and index arrays, and cuts them into batches wherever
 * the brush, clip, stencil effect or stencil level changes. Clips and masks set the state that
 * later shapes are recorded with, and masks are themselves recorded as batches that raise or lower
 * the stencil. Each push needs its pop, and masks must be closed from the inside out.
 */
#include "engine/render/draw_list.h"

#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {

void DrawList::AddQuad(const std::array<FlatVertex, 4>& corners, Brush brush) {
    static constexpr std::array<std::uint32_t, 6> Indices{0, 1, 2, 0, 2, 3};
    AddTriangles(corners, Indices, brush);
}

void DrawList::AddRectangle(Rect area, PackedColor tint, Brush brush) {
    const Vector2 min = area.Min;
    const Vector2 max = area.Max();
    AddQuad(
        {{{min, {0, 0}, tint}, {{min.x, max.y}, {0, 1}, tint}, {max, {1, 1}, tint}, {{max.x, min.y}, {1, 0}, tint}}},
        brush);
}

void DrawList::AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices, Brush brush) {
    const auto clip = _clips.empty() ? std::nullopt : std::optional(_clips.back());
    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    // Compares with the last batch only, since merging with an earlier one would change the
    // drawing order. A new batch starts at the present end of the indices, so this must precede
    // the loop that appends them.
    if (!last || last->Fill != brush || last->Clip != clip || last->Does != _effect || last->Level != _level)
        _batches.push_back({brush, clip, _effect, _level, _indices.size()});
    _batches.back().IndexCount += indices.size();

    for (std::uint32_t index : indices)
        _indices.push_back(index + static_cast<std::uint32_t>(_vertices.size()));
    const bool isPremultiplied = brush.Image && brush.Image->Format() == TextureFormat::Target;
    for (FlatVertex vertex : vertices) {
        if (isPremultiplied)
            vertex.Tint = PackedColor(glm::ivec3(vertex.Tint) * int{vertex.Tint.a} / 255, vertex.Tint.a);
        _vertices.push_back(vertex);
    }
}

void DrawList::PushClip(Rect area) {
    Vector2 min = area.Min;
    Vector2 max = area.Max();
    if (!_clips.empty()) {
        min = glm::max(min, _clips.back().Min);
        max = glm::min(max, _clips.back().Max());
    }
    // Clips that do not meet give a size of 0, never a negative one.
    _clips.push_back({min, glm::max(max - min, 0.f)});
}

void DrawList::PopClip() {
    _clips.pop_back();
}

void DrawList::BeginMask(bool isInverted) {
    _effect = Effect::Raise;
    // Inverted, the whole screen goes up a level first and the shapes then drop back. From level
    // 0, the shapes end at 0 and the rest at 1, where painting goes on.
    if (isInverted) {
        CoverScreen(Effect::Raise);
        ++_level;
        _effect = Effect::Lower;
    }
}

void DrawList::EndMask() {
    // An inverted mask has already raised the level in `BeginMask`.
    if (_effect == Effect::Raise)
        ++_level;
    _effect = Effect::Paint;
}

void DrawList::PopMask() {
    // The level falls first, so that the cover flattens the stencil to the outer mask's level. The
    // cover is clipped like any shape, so pop a mask under the clip it began with.
    --_level;
    CoverScreen(Effect::LowerAbove);
    _effect = Effect::Paint;
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.clear();
    _effect = Effect::Paint;
    _level = 0;
}

void DrawList::CoverScreen(Effect effect) {
    _effect = effect;
    AddRectangle({{0, 0}, Screen::Size()}, PackedColor(255));
}

} // namespace engine

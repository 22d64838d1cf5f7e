#pragma once

#include "engine/core/math.h"
#include "engine/render/picture.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Material;
class Texture;

struct FlatVertex {
    Vector2 Position; ///< Screen pixels, origin bottom left.
    Vector2 Uv;
    PackedColor Tint{255};
};

/// What a shape is filled with. Both must live until the list has been drawn.
struct Brush {
    const Texture* Image = nullptr;    ///< None: the material's own, or plain white.
    const Material* Surface = nullptr; ///< None: the texture times the tint, blended by alpha.

    bool operator==(const Brush&) const = default;
};

/// Flat shapes to be drawn over the cameras' picture, in the order in which they are added, and from either side.
/// Neighbours with the same brush are drawn together.
class DrawList {
public:
    enum class Effect {
        Paint,     ///< Draws where the stencil is at the batch's level.
        Raise,     ///< Lifts the stencil by one where it is at that level.
        Lower,     ///< Drops it by one where it is at that level.
        LowerAbove ///< Drops it to that level where it is higher.
    };

    struct Batch {
        Brush Fill;
        std::optional<Rect> Clip;
        Effect Does = Effect::Paint;
        int Level = 0;
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
    };

    /// Corners in order round the quad.
    void AddQuad(const std::array<FlatVertex, 4>& corners, Brush brush = {});
    void AddRectangle(Rect area, PackedColor tint, Brush brush = {});
    /// Three indices into `vertices` for each triangle.
    void AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices, Brush brush = {});

    /// Limits what follows to a rectangle, within any limits already set. Much cheaper than a mask.
    void PushClip(Rect area);
    void PopClip();

    /// Shapes added between `BeginMask` and `EndMask` are not shown. Where their textures are more than half opaque
    /// they form a mask, and what follows until `PopMask` shows only inside it, or only outside if inverted. Masks
    /// nest.
    void BeginMask(bool isInverted = false);
    void EndMask();
    void PopMask();

    void Clear();

    std::span<const FlatVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    void CoverScreen(Effect effect);

    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips;
    Effect _effect = Effect::Paint;
    int _level = 0;
};

} // namespace engine

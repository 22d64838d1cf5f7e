#pragma once

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/image.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// The key light's view of the casters.
struct Shadows {
    Image& Map;
    Matrix4 Projection;
};

/// Issues the draw calls. Between its calls no clip or stencil test is on, and depth and colour may be written.
class Painter {
public:
    /// The one of this engine.
    static Painter& Get();

    Painter();

    void Clear(const Destination& destination, std::optional<Color> color);
    void Paint(const Destination& destination, DrawQueue& queue, const Lighting& lighting,
               const Shadows* shadows = nullptr);
    /// Only the depth of what is opaque.
    void PaintShadowMap(const FrameBuffer& map, DrawQueue& queue);
    /// The list's coordinates are pixels of the destination.
    void Paint(const Destination& destination, const DrawList& list);
    /// Stretches an image over the destination.
    void Cover(const Destination& destination, Image& image, const Material& material);

private:
    void BeginFlat(const Destination& destination, Vector2 size);
    void SetView(const Viewpoint& view, const Lighting& lighting, const Matrix4& shadowProjection);
    void Draw(const DrawQueue& queue, const DrawQueue::Item& item, const Material& material, bool isShadowed);
    void Draw(const Destination& destination, const DrawList::Batch& batch);
    /// The software rasteriser shades vertices on this thread, and its other threads get no pixels to fill before a
    /// flush. Flushing as the frame goes lets the two overlap. A real graphics chip would only be slowed by it.
    void FeedRasteriser(std::size_t triangles);
    /// Null if the shader is broken.
    const Program* Use(const Material& material, Image* image, ShaderVariant variant, Color tint = Color::White);

    BufferHandle _view;
    Geometry _quads;
    Geometry _flatShapes;
    Geometry _square;
    Image _white{{1, 1}, GL_RGBA8};
    Material _depth{"shaders/depth"};
    Material _mask{"shaders/mask"};
    bool _isSoftware = false;
    std::size_t _heldTriangles = 0;
};

/// Draws into a picture with a clear background; its colours are premultiplied.
Picture Photograph(DrawQueue& queue, const Lighting& lighting, glm::ivec2 size);

} // namespace engine::gl

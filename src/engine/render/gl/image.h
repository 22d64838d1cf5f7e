#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/picture.h"

#include <optional>

namespace engine::gl {

/// A texture in the driver's memory, bottom row first. Using one binds it to the active texture unit.
class Image {
public:
    /// `format` is `GL_RGBA8`, `GL_R8` (read as white with that alpha) or `GL_DEPTH_COMPONENT24` (a shadow map).
    Image(glm::ivec2 size, GLenum format, bool hasMipmaps = false);

    void WriteRows(int firstRow, int rowCount, const void* pixels);
    void Bind(bool isRepeated = false);
    GLuint Name() const { return _texture; }

private:
    TextureHandle _texture;
    glm::ivec2 _size;
    GLenum _format;
    bool _hasMipmaps;
    std::optional<bool> _isRepeated;
};

/// Something to draw into, other than the window.
class FrameBuffer {
public:
    enum class Kind {
        Scene,        ///< Colour, depth and stencil.
        Multisampled, ///< The same; it has no image, and is read by `ResolveInto`.
        ColorOnly,
        DepthOnly
    };

    FrameBuffer(glm::ivec2 size, Kind kind);

    glm::ivec2 Size() const { return _size; }
    GLuint Name() const { return _frameBuffer; }
    Image& Contents() { return *_image; }

    void ResolveInto(const FrameBuffer& other) const;
    Picture Read() const;

private:
    glm::ivec2 _size;
    FrameBufferHandle _frameBuffer;
    std::optional<Image> _image;
    RenderBufferHandle _samples;
    RenderBufferHandle _depth;
};

/// A rectangle of a frame buffer or of the window, in pixels.
struct Destination {
    GLuint Buffer = 0; ///< 0 is the window.
    glm::ivec2 Origin;
    glm::ivec2 Size;

    static Destination Whole(const FrameBuffer& buffer) { return {buffer.Name(), {0, 0}, buffer.Size()}; }

    void Bind() const;
};

} // namespace engine::gl

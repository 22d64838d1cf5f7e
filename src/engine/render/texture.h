#pragma once

#include "engine/render/picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace engine {

namespace gl {
class FrameBuffer;
class Image;
} // namespace gl

enum class TextureFormat {
    Rgba,  ///< Four bytes a pixel.
    Alpha, ///< One byte a pixel; the colour is white.
    Target ///< Drawn by a camera, with a depth buffer. Its colours are premultiplied by its alpha.
};

/// A picture to draw with. Its coordinates run from (0, 0) at the bottom left to (1, 1) at the top right. Nothing is
/// decoded or handed to the graphics driver before the first draw, so making one costs nothing in an undrawn run.
class Texture {
public:
    static bool Exists(const std::string& path);
    /// A `.png` or `.svg` file at its own size, or a camera's target described by a `.yaml` file of `Width` and
    /// `Height`.
    static std::shared_ptr<Texture> Load(const std::string& path);

    /// Calls `source` when the pixels are needed.
    explicit Texture(std::function<Picture()> source, bool hasMipmaps = true);
    /// A clear texture for `Write`, or a target for `Camera::SetTarget`.
    Texture(int width, int height, TextureFormat format);
    ~Texture();

    /// In pixels; 0 for a texture made from a source.
    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }

    /// Replaces a rectangle. As in a `Picture`, `top` counts from the top and `pixels` start with the top row.
    void Write(int left, int top, int width, int height, std::span<const std::uint8_t> pixels);

    /// What the source gives; empty for the other kinds of texture.
    Picture Decode() const { return _source ? _source() : Picture(); }

    /// For the renderer: the driver's copy, brought up to date.
    gl::Image& Upload() const;
    gl::FrameBuffer& AsTarget() const;

private:
    int BytesPerPixel() const { return _format == TextureFormat::Alpha ? 1 : 4; }
    std::size_t ByteCount() const { return static_cast<std::size_t>(_width) * _height * BytesPerPixel(); }
    void UploadSource() const;

    std::function<Picture()> _source;
    bool _hasMipmaps = false;
    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::Rgba;
    mutable std::vector<std::uint8_t> _written; ///< Bottom row first.
    mutable int _firstStaleRow = 0;
    mutable int _endStaleRow = 0;
    mutable std::unique_ptr<gl::Image> _image;
    mutable std::unique_ptr<gl::FrameBuffer> _target;
};

} // namespace engine

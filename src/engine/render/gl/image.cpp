/*
 * Makes textures and the frame buffers drawn into, and moves pixels between them and memory. A
 * `FrameBuffer` either owns an `Image`, which can be sampled later, or multisampled render
 * buffers, whose contents reach another buffer through `ResolveInto`. `Destination::Bind` directs
 * drawing to a frame buffer and sets the viewport to its rectangle. Bindings are shared by the
 * whole context, and the resolving, reading and binding methods leave theirs changed, so a pass
 * binds its own target before it draws.
 */
#include "engine/render/gl/image.h"

#include <bit>

namespace engine::gl {
namespace {

/// The most that every device has.
constexpr int SampleCount = 4;

void Attach(GLenum attachment, GLuint renderBuffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderBuffer);
}

} // namespace

Image::Image(glm::ivec2 size, GLenum format, bool hasMipmaps) : _size(size), _format(format), _hasMipmaps(hasMipmaps) {
    Bind();
    // Counts the halvings down to one pixel: 300 x 200 has bit width 9, for the longer sides 300,
    // 150, 75, 37, 18, 9, 4, 2 and 1.
    const int levels = hasMipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (format == GL_R8) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else if (format == GL_DEPTH_COMPONENT24) {
        // Sampling then compares a given depth with the stored one and returns the outcome, as a
        // shadow sampler in a shader expects.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

void Image::WriteRows(int firstRow, int rowCount, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Rows are packed tightly. By default OpenGL takes each row to start at a multiple of four
    // bytes, and would misread one-byte pixels in a row of, say, 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, _size.x, rowCount, _format == GL_R8 ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
    if (_hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Image::Bind(bool isRepeated) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Wrapping is kept by the texture itself, so it is set only when it changes. The optional
    // starts empty and equals neither value, so the first call always sets it.
    if (std::exchange(_isRepeated, isRepeated) == isRepeated)
        return;
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, isRepeated ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

FrameBuffer::FrameBuffer(glm::ivec2 size, Kind kind) : _size(size) {
    // A texture may become a target in the middle of a pass, whose own frame buffer has to stay bound.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);

    if (kind == Kind::Multisampled) {
        Attach(GL_COLOR_ATTACHMENT0, _samples, GL_RGBA8, size, SampleCount);
        Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depth, GL_DEPTH24_STENCIL8, size, SampleCount);
    } else {
        const bool isDepth = kind == Kind::DepthOnly;
        _image.emplace(size, isDepth ? GL_DEPTH_COMPONENT24 : GL_RGBA8);
        glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               _image->Name(), 0);
        if (kind == Kind::Scene)
            Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depth, GL_DEPTH24_STENCIL8, size, 0);
    }

    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (isComplete && kind != Kind::DepthOnly) {
        // New storage holds undefined pixels, so colour starts as transparent black.
        constexpr std::array<GLfloat, 4> Clear{};
        glClearBufferfv(GL_COLOR, 0, Clear.data());
    }
    // Put back before the throw too, so that a failure does not leave the caller's pass without
    // its target.
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!isComplete)
        throw std::runtime_error(fmt::format("cannot draw into a picture of {} x {} pixels", size.x, size.y));
}

void FrameBuffer::ResolveInto(const FrameBuffer& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._frameBuffer);
    // Resolving samples needs the same rectangle on both sides, so `other` must have the same
    // size.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture FrameBuffer::Read() const {
    Picture picture(_size.x, _size.y);
    // OpenGL does not read pixels from a multisampled buffer; resolve such a one into another kind
    // first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameBuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    // OpenGL delivers the bottom row first.
    picture.FlipRows();
    return picture;
}

void Destination::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Buffer);
    glViewport(Origin.x, Origin.y, Size.x, Size.y);
}

} // namespace engine::gl

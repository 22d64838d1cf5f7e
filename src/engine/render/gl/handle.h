#pragma once

#include "engine/render/gl/context.h"

#include <GLES3/gl3.h>

namespace engine::gl {

/// Owns one object of the driver's. One that outlives the context has gone with it.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() {
        context::Require();
        Generate(1, &_name);
    }
    ~Handle() {
        if (context::Exists())
            Delete(1, &_name);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FrameBufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderBufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace engine::gl

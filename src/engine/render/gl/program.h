#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/material.h"

namespace engine::gl {

/// One variant of a shader, compiled and linked. The setters work on the program in use.
class Program {
public:
    static constexpr GLuint ViewBinding = 0;
    static constexpr GLint ShadowMapUnit = 1;

    /// `source` holds both stages. Throws `std::runtime_error` with the compiler's message.
    explicit Program(const std::string& source);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_program); }
    void SetProperties(const Material& material, Color tint) const;
    void SetModel(const Matrix4& toWorld) const;
    void SetBones(std::span<const glm::mat3x4> bones) const;

private:
    struct Property {
        PropertyId Id;
        GLint Location;
        GLenum Type;
    };

    void FindUniforms();

    GLuint _program = 0;
    GLint _model = -1;
    GLint _normalModel = -1;
    GLint _bones = -1;
    std::vector<Property> _properties;
};

} // namespace engine::gl

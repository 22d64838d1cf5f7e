/*
 * Builds one GL program from a single source text, compiled once for each stage, and uploads the
 * uniforms of a draw. Construction looks the locations up once, so the setters mostly just upload;
 * GL ignores an upload to location -1, which marks a uniform that the shader lacks. The setters
 * write to whichever program is current, so Use has to come before them.
 */
#include "engine/render/gl/program.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

using Message = std::array<char, 2048>;

/// Gives the compiler's complaint, if it has one.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // GLSL wants the version line first, so the source must not carry one of its own.
    const std::array parts{"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                           source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    Message message{};
    if (!isCompiled)
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // The shader is still attached, so this only marks it; GL frees it together with the program.
    glDeleteShader(shader);
    return message.data();
}

} // namespace

Program::Program(const std::string& source) {
    context::Require();
    _program = glCreateProgram();
    std::string complaints = AttachStage(_program, GL_VERTEX_SHADER, source);
    complaints += AttachStage(_program, GL_FRAGMENT_SHADER, source);
    glLinkProgram(_program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    // A constructor that throws gets no destructor call, so the program is deleted here. A stage
    // that failed to compile fails the link too, and its own message is preferred; the link's
    // message serves when both stages compiled.
    if (!isLinked) {
        Message message{};
        glGetProgramInfoLog(_program, message.size(), nullptr, message.data());
        glDeleteProgram(_program);
        throw std::runtime_error(complaints.empty() ? message.data() : complaints);
    }
    FindUniforms();
}

Program::~Program() {
    if (context::Exists())
        glDeleteProgram(_program);
}

void Program::SetProperties(const Material& material, Color tint) const {
    for (const Property& property : _properties) {
        Vector4 value = material.GetVector(property.Id);
        if (property.Id == PropertyId::MainColor())
            value *= tint.Rgba();
        // Samplers and other types reach the default and keep the value they have.
        switch (property.Type) {
        case GL_FLOAT: glUniform1f(property.Location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(property.Location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(property.Location, 1, &value.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(property.Location, 1, &value.x); break;
        default: break;
        }
    }
}

void Program::SetModel(const Matrix4& toWorld) const {
    glUniformMatrix4fv(_model, 1, GL_FALSE, glm::value_ptr(toWorld));
    if (_normalModel < 0)
        return;
    // The inverse transpose but for its scale; unlike that, it exists for an object that is squashed flat.
    const glm::mat3 axes(toWorld);
    // These columns are the inverse transpose times the determinant: a scale of (2, 1, 1) gives
    // the diagonal (1, 2, 2), twice (0.5, 1, 1). A mirroring matrix has a negative determinant,
    // which would flip the normals, so the sign is turned back.
    const glm::mat3 cofactors(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1]));
    const glm::mat3 normalModel = glm::determinant(axes) < 0 ? -cofactors : cofactors;
    glUniformMatrix3fv(_normalModel, 1, GL_FALSE, glm::value_ptr(normalModel));
}

void Program::SetBones(std::span<const glm::mat3x4> bones) const {
    // The span must not be empty, since front() needs an element.
    glUniformMatrix3x4fv(_bones, static_cast<GLsizei>(bones.size()), GL_FALSE, glm::value_ptr(bones.front()));
}

void Program::FindUniforms() {
    _model = glGetUniformLocation(_program, "uModel");
    _normalModel = glGetUniformLocation(_program, "uNormalModel");
    _bones = glGetUniformLocation(_program, "uBones");
    if (const GLuint view = glGetUniformBlockIndex(_program, "View"); view != GL_INVALID_INDEX)
        glUniformBlockBinding(_program, view, ViewBinding);
    // glUniform1i writes to the current program, so this one is bound first, and it stays bound
    // after construction.
    Use();
    glUniform1i(glGetUniformLocation(_program, "uShadowMap"), ShadowMapUnit);

    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, i, name.size(), nullptr, &length, &type, name.data());
        if (name[0] == '_')
            _properties.push_back({name.data(), glGetUniformLocation(_program, name.data()), type});
    }
}

} // namespace engine::gl

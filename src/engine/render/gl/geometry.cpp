/*
 * Copies vertices and indices into OpenGL buffers and records in a vertex array how the shader
 * finds each field. A fill uploads the vertices first, which also binds the vertex array and
 * buffer that the `Describe` calls then refer to. `Draw` needs only that vertex array, as it
 * remembers the index buffer as well.
 */
#include "engine/render/gl/geometry.h"

namespace engine::gl {
namespace {

/// As in shaders/prelude.glsl.
enum Attribute : GLuint { Position, Normal, Uv, Tint, Bones, Weights, Custom1, Custom2 };

template <class V, glm::length_t Length, class Component>
void Describe(Attribute attribute, glm::vec<Length, Component> V::* field) {
    // OpenGL wants each field's distance in bytes from the start of a vertex, and a member pointer
    // does not give it directly, so it is measured on a sample.
    const V sample{};
    const auto offset = reinterpret_cast<const char*>(&(sample.*field)) - reinterpret_cast<const char*>(&sample);
    const auto* pointer = reinterpret_cast<const void*>(offset);
    glEnableVertexAttribArray(attribute);
    // Bones are indices and must reach the shader as whole numbers. Other byte fields are scaled,
    // so that 255 arrives as 1.0.
    if (attribute == Bones)
        glVertexAttribIPointer(attribute, Length, GL_UNSIGNED_BYTE, sizeof(V), pointer);
    else if (std::is_same_v<Component, float>)
        glVertexAttribPointer(attribute, Length, GL_FLOAT, GL_FALSE, sizeof(V), pointer);
    else
        glVertexAttribPointer(attribute, Length, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), pointer);
}

template <class V>
void DescribeCommon() {
    Describe(Position, &V::Position);
    Describe(Uv, &V::Uv);
    Describe(Tint, &V::Tint);
}

} // namespace

void Geometry::Fill(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    SetVertices(std::as_bytes(vertices), GL_STATIC_DRAW);
    SetIndices(indices, GL_STATIC_DRAW);
    DescribeCommon<Vertex>();
    Describe(Normal, &Vertex::Normal);
    Describe(Bones, &Vertex::Bones);
    Describe(Weights, &Vertex::Weights);
}

void Geometry::Fill(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
    SetVertices(std::as_bytes(vertices), GL_STREAM_DRAW);
    SetIndices(indices, GL_STREAM_DRAW);
    DescribeCommon<FlatVertex>();
}

void Geometry::FillQuads(std::span<const QuadVertex> vertices) {
    SetVertices(std::as_bytes(vertices), GL_STREAM_DRAW);
    DescribeCommon<QuadVertex>();
    Describe(Custom1, &QuadVertex::Custom1);
    Describe(Custom2, &QuadVertex::Custom2);
    // Quads carry no normal. With that array left off, the shader reads this constant instead,
    // which belongs to the context and not to the vertex array.
    glVertexAttrib3f(Normal, 0, 1, 0);
    // Quad indices follow the same pattern whatever the vertices hold, so a buffer that is long
    // enough is kept.
    if (vertices.size() / 4 * 6 <= _indexCount)
        return;

    std::vector<std::uint32_t> indices;
    // Makes room for twice the quads asked for, so that slow growth does not rebuild it every
    // time: 400 vertices are 100 quads and need 600 indices, and the loop writes 1200.
    for (std::uint32_t first = 0; first < vertices.size() * 2; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    SetIndices(indices, GL_STATIC_DRAW);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_layout);
    // The last argument is an offset in bytes into the bound index buffer: index 6 starts at byte
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void Geometry::SetVertices(std::span<const std::byte> bytes, GLenum usage) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    // This binding is stored in the bound vertex array, so `SetVertices` has to run first;
    // `FillQuads` and both `Fill` methods do so.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    _indexCount = indices.size();
}

} // namespace engine::gl

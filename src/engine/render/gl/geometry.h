#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/draw_queue.h"
#include "engine/render/gl/handle.h"
#include "engine/render/mesh.h"

namespace engine::gl {

/// Vertices and indices in the driver's memory. One of these always holds the same kind of vertex.
class Geometry {
public:
    void Fill(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void Fill(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
    /// Six indices for every four vertices.
    void FillQuads(std::span<const QuadVertex> vertices);

    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void SetVertices(std::span<const std::byte> bytes, GLenum usage);
    void SetIndices(std::span<const std::uint32_t> indices, GLenum usage);

    VertexArrayHandle _layout;
    BufferHandle _vertices;
    BufferHandle _indices;
    std::size_t _indexCount = 0;
};

} // namespace engine::gl

#pragma once

#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/picture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Material;

namespace gl {
class Geometry;
}

struct Vertex {
    Vector3 Position{0};
    Vector3 Normal{0, 1, 0};
    Vector2 Uv{0};
    PackedColor Tint{255};
    glm::u8vec4 Bones{0};              ///< Indices into the mesh's bones, heaviest first.
    glm::u8vec4 Weights{255, 0, 0, 0}; ///< They add up to 255.
};

/// A run of a mesh's indices that share a material.
struct MeshPart {
    std::size_t FirstIndex = 0;
    std::size_t IndexCount = 0;
    std::shared_ptr<Material> Surface; ///< None: the standard lit material.
};

struct Bone {
    std::string Name;    ///< Of the object that moves it.
    Matrix4 InverseBind; ///< From the mesh's space into the bone's.
};

/// Triangles, from a model or made in code. A triangle faces the side from which its corners run clockwise.
class Mesh {
public:
    static bool Exists(const std::string& path);
    /// `models/heroes/hero1#Shirt`; a model's only mesh needs no name. Two squares of 1 m, with texture coordinates,
    /// are built in: `shapes#Quad` stands facing +z, `shapes#Ground` lies facing up.
    static std::shared_ptr<Mesh> Load(const std::string& path);

    explicit Mesh(std::string name = {});
    ~Mesh();

    const std::string& Name() const { return _name; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const MeshPart> Parts() const { return _parts; }
    /// Empty unless the mesh is skinned.
    std::span<const Bone> Bones() const { return _bones; }
    /// In the bind pose.
    const Bounds& LocalBounds() const { return _bounds; }

    /// The most bones that move any one vertex: 0, 1, 2 or 4.
    int BonesPerVertex() const { return _bonesPerVertex; }
    /// The bone nearest the middle of a skinned mesh, which the whole of it stays close to in any pose.
    std::size_t CentralBone() const { return _centralBone; }

    /// Without `parts` the mesh is one part.
    void SetGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<MeshPart> parts = {},
                     std::vector<Bone> bones = {});
    /// White, flat-shaded triangles: three indices into `positions` for each.
    void SetTriangles(std::span<const Vector3> positions, std::span<const int> triangles);
    /// Becomes a rigid copy of the skinned `source`, with one matrix applied for each of its bones.
    void SetPosed(const Mesh& source, std::span<const Matrix4> skinning);
    void Clear() { SetGeometry({}, {}); }

    /// For the renderer: the driver's copy, brought up to date.
    const gl::Geometry& Upload() const;

private:
    void Measure();

    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<MeshPart> _parts;
    std::vector<Bone> _bones;
    Bounds _bounds;
    int _bonesPerVertex = 0;
    std::size_t _centralBone = 0;
    mutable bool _isUploaded = false;
    mutable std::unique_ptr<gl::Geometry> _geometry;
};

/// Gives every triangle three vertices of its own, with the triangle's normal.
void ShadeFlat(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);

} // namespace engine

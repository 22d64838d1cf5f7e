#pragma once

#include "engine/render/mesh.h"

#include <map>

namespace tinygltf {
class Model;
struct Material;
struct Primitive;
} // namespace tinygltf

namespace engine {
class Texture;
}

namespace engine::gltf {

/// Turns the meshes of one glTF file into ours, with their materials and skins. Throws at a malformed one.
class MeshReader {
public:
    /// `nodeNames` are in the file's order of nodes; `fileName` is for error messages.
    MeshReader(const tinygltf::Model& file, std::span<const std::string> nodeNames, std::string fileName);

    /// `skin` is -1 for a rigid mesh.
    std::shared_ptr<Mesh> Get(int mesh, int skin);
    /// Every mesh of the file. One that has joints and was never asked for takes the file's first skin.
    std::vector<std::shared_ptr<Mesh>> All();

private:
    std::shared_ptr<Mesh> Read(int mesh, int skin) const;
    std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const;
    std::shared_ptr<Texture> ReadTexture(int index) const;
    std::vector<Vertex> ReadVertices(const tinygltf::Primitive& primitive, bool isSkinned) const;
    std::vector<Bone> ReadBones(int skin, std::span<Vertex> vertices) const;

    const tinygltf::Model& _file;
    std::span<const std::string> _nodeNames;
    std::string _fileName;
    std::vector<std::shared_ptr<Material>> _materials;
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> _meshes; ///< By mesh and skin.
};

} // namespace engine::gltf

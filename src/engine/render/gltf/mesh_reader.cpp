/*
 * Converts glTF meshes into engine meshes, joining the primitives of each into one vertex and
 * index list with a part per primitive. Materials are read at construction, while meshes are read
 * on request and cached by mesh and skin, because the bone numbers in the vertices depend on the
 * skin. Everything is mirrored in x on the way, which is why the triangles change their winding
 * and the inverse bind matrices are mirrored too. The file and the node names are only referred
 * to, so they must outlive the reader.
 */
#include "engine/render/gltf/mesh_reader.h"

#include "engine/render/gltf/accessor.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

namespace engine::gltf {
namespace {

// A material with exactly this name is unlit even without the extension.
constexpr std::string_view UnlitMaterialName = "Glow";

// glTF gives colour factors and vertex colours in linear space. A linear 0.214 becomes about 0.5,
// while alpha passes through unchanged.
Color FromLinear(Vector4 linear) {
    const Vector4 color = glm::convertLinearToSRGB(linear);
    return {color.r, color.g, color.b, color.a};
}

/// Empty when the primitive lacks the attribute.
std::vector<Vector4> ReadAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const char* name,
                                   std::size_t vertexCount) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end())
        return {};
    auto values = ReadVectors(file, found->second);
    // ReadVertices indexes every attribute by the position's index, so a shorter list would be
    // read past its end.
    if (values.size() != vertexCount)
        throw std::runtime_error(fmt::format("{} does not have one value for each vertex", name));
    return values;
}

/// Heaviest bone first, with weights that add up to exactly 255.
void SetInfluences(Vertex& vertex, Vector4 joints, Vector4 weights) {
    weights = glm::clamp(weights, 0.f, 1.f);
    std::array order{0, 1, 2, 3};
    // The sort is stable, so equal weights keep the file's order.
    std::ranges::stable_sort(order, std::greater(), [&](int i) { return weights[i]; });
    // The floor on the total avoids a division by zero. If all weights are zero, the first joint
    // ends up with the full 255.
    const float total = std::max(weights.x + weights.y + weights.z + weights.w, 1e-6f);

    int left = 255;
    for (int slot = 3; slot >= 0; --slot) {
        // The lighter slots are rounded down and the heaviest takes what is left. Weights of 0.25
        // and 0.75 give 63 for the lighter, from 63.75, and 192 for the heavier.
        const int weight = slot == 0 ? left : static_cast<int>(weights[order[slot]] / total * 255);
        // A slot without weight repeats the heaviest joint, so that ReadBones does not keep a bone
        // that moves nothing.
        const float joint = joints[order[weight > 0 ? slot : 0]];
        if (joint < 0 || joint > 255)
            throw std::runtime_error("a skin has more than 256 joints");
        vertex.Bones[slot] = static_cast<std::uint8_t>(joint);
        vertex.Weights[slot] = static_cast<std::uint8_t>(weight);
        left -= weight;
    }
}

/// As a plain list, wound the other way round, since the mesh is mirrored. Points and lines give nothing.
std::vector<std::uint32_t> ReadTriangles(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                         std::size_t vertexCount) {
    std::vector<std::uint32_t> source(vertexCount);
    // Without an index list the vertices are taken in their order.
    std::iota(source.begin(), source.end(), 0);
    if (primitive.indices >= 0)
        source = ReadIndices(file, primitive.indices);
    if (std::ranges::any_of(source, [&](std::uint32_t index) { return index >= vertexCount; }))
        throw std::runtime_error("a triangle refers to a missing vertex");

    std::vector<std::uint32_t> triangles;
    for (std::size_t last = 2; last < source.size(); ++last) {
        // Each triangle is emitted at its last corner, so corners left over at the end of a list
        // are dropped.
        if (primitive.mode == TINYGLTF_MODE_TRIANGLES && last % 3 == 2)
            triangles.insert(triangles.end(), {source[last - 2], source[last], source[last - 1]});
        else if (primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN)
            triangles.insert(triangles.end(), {source[0], source[last], source[last - 1]});
        else if (primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP)
            triangles.insert(triangles.end(), {source[last - 2 + last % 2], source[last], source[last - 1 - last % 2]});
    }
    return triangles;
}

} // namespace

MeshReader::MeshReader(const tinygltf::Model& file, std::span<const std::string> nodeNames, std::string fileName)
    : _file(file), _nodeNames(nodeNames), _fileName(std::move(fileName)) {
    // Kept in the file's order, since primitives refer to materials by index.
    for (const auto& material : file.materials)
        _materials.push_back(ReadMaterial(material));
}

std::shared_ptr<Mesh> MeshReader::Get(int mesh, int skin) {
    auto& known = _meshes[{mesh, skin}];
    if (!known)
        known = Read(mesh, skin);
    return known;
}

std::vector<std::shared_ptr<Mesh>> MeshReader::All() {
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (int index = 0; index < static_cast<int>(_file.meshes.size()); ++index) {
        // The keys sort by mesh and then by skin, so this finds the lowest skin under which the
        // mesh was read. A mesh in use with several skins is listed once, with that one.
        const auto known = _meshes.lower_bound({index, std::numeric_limits<int>::min()});
        const bool hasJoints = std::ranges::any_of(_file.meshes[index].primitives, [](const auto& primitive) {
            return primitive.attributes.contains("JOINTS_0");
        });
        const bool isKnown = known != _meshes.end() && known->first.first == index;
        meshes.push_back(isKnown ? known->second : Get(index, hasJoints && !_file.skins.empty() ? 0 : -1));
    }
    return meshes;
}

std::shared_ptr<Mesh> MeshReader::Read(int mesh, int skin) const {
    const auto& source = Element(_file.meshes, mesh, "mesh");
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;
    for (const auto& primitive : source.primitives) {
        auto added = ReadVertices(primitive, skin >= 0);
        auto triangles = ReadTriangles(_file, primitive, added.size());
        // Done while the indices still count from this primitive's own first vertex.
        if (!primitive.attributes.contains("NORMAL"))
            ShadeFlat(added, triangles);

        // The part records where its indices will start, so it is added before them. The indices
        // are shifted by the vertices already present: after a primitive of 4 vertices and 6
        // indices, the next part starts at 6 and its index 0 becomes 4.
        parts.push_back({indices.size(), triangles.size(),
                         primitive.material < 0 ? nullptr : Element(_materials, primitive.material, "material")});
        for (std::uint32_t index : triangles)
            indices.push_back(index + static_cast<std::uint32_t>(vertices.size()));
        vertices.insert(vertices.end(), added.begin(), added.end());
    }

    // Runs once over the vertices of all primitives, so that they share one bone list, and before
    // the vertices are moved away.
    auto bones = skin >= 0 ? ReadBones(skin, vertices) : std::vector<Bone>();
    auto result = std::make_shared<Mesh>(source.name.empty() ? fmt::format("Mesh{}", mesh) : source.name);
    result->SetGeometry(std::move(vertices), std::move(indices), std::move(parts), std::move(bones));
    return result;
}

std::shared_ptr<Material> MeshReader::ReadMaterial(const tinygltf::Material& source) const {
    const bool isUnlit = source.name == UnlitMaterialName || source.extensions.contains("KHR_materials_unlit");
    // Any alpha mode but OPAQUE blends, a cut-out MASK included.
    auto material = std::make_shared<Material>(isUnlit ? Material::UnlitShader : Material::LitShader,
                                               source.alphaMode == "OPAQUE" ? BlendMode::Opaque : BlendMode::Alpha,
                                               source.doubleSided);

    const auto& surface = source.pbrMetallicRoughness;
    if (const auto& factor = surface.baseColorFactor; factor.size() == 4)
        material->SetColor(FromLinear(Vector4(factor[0], factor[1], factor[2], factor[3])));
    if (surface.baseColorTexture.index >= 0)
        material->SetTexture(ReadTexture(surface.baseColorTexture.index), true);
    return material;
}

std::shared_ptr<Texture> MeshReader::ReadTexture(int index) const {
    const auto& image = Element(_file.images, Element(_file.textures, index, "texture").source, "image");
    // The reader leaves a picture that it could not fetch empty, and keeps its address.
    if (image.bufferView < 0 && image.image.empty())
        throw std::runtime_error(fmt::format("its picture {} is missing", image.uri));
    const auto bytes = image.bufferView >= 0 ? ReadBytes(_file, image.bufferView) : std::span(image.image);
    // The bytes are copied into the loader because the picture is decoded later, when the parsed
    // file may be gone. Nothing is cached here, so two materials with the same texture get a
    // Texture each.
    return std::make_shared<Texture>(
        [file = std::string(bytes.begin(), bytes.end()), name = _fileName] { return Picture::Decode(file, name); });
}

std::vector<Vertex> MeshReader::ReadVertices(const tinygltf::Primitive& primitive, bool isSkinned) const {
    if (!primitive.attributes.contains("POSITION"))
        throw std::runtime_error("a mesh has no positions");
    // The positions set the number of vertices, which every other attribute has to match. An
    // attribute that is absent leaves the defaults of Vertex in place.
    const auto positions = ReadVectors(_file, primitive.attributes.at("POSITION"));
    const auto read = [&](const char* name) { return ReadAttribute(_file, primitive, name, positions.size()); };
    const auto normals = read("NORMAL");
    const auto uvs = read("TEXCOORD_0");
    const auto colors = read("COLOR_0");
    const auto joints = read("JOINTS_0");
    const auto weights = read("WEIGHTS_0");

    std::vector<Vertex> vertices(positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        vertex.Position = Mirror(Vector3(positions[i]));
        if (!normals.empty())
            vertex.Normal = Mirror(Vector3(normals[i]));
        // glTF counts v from the top of the picture, so 0.25 becomes 0.75.
        if (!uvs.empty())
            vertex.Uv = {uvs[i].x, 1 - uvs[i].y};
        if (!colors.empty())
            vertex.Tint = Pack(FromLinear(colors[i]));
        if (isSkinned && !joints.empty() && !weights.empty())
            SetInfluences(vertex, joints[i], weights[i]);
    }
    return vertices;
}

/// Keeps only the joints that the vertices use, and renumbers the vertices' bones to match.
std::vector<Bone> MeshReader::ReadBones(int skin, std::span<Vertex> vertices) const {
    const auto& source = Element(_file.skins, skin, "skin");
    // A skin without inverse bind matrices has the identity for each joint.
    const auto inverseBinds = source.inverseBindMatrices >= 0 ? ReadMatrices(_file, source.inverseBindMatrices)
                                                              : std::vector(source.joints.size(), Matrix4(1));
    std::vector<Bone> bones;
    // Indexed by the joint's number in the skin, with room for every value of a byte. Bones are
    // numbered as they are first met: joints 7, 3, 7 become bones 0, 1, 0.
    std::array<std::optional<std::uint8_t>, 256> boneOfJoint;
    for (Vertex& vertex : vertices) {
        for (std::uint8_t& joint : std::span(&vertex.Bones.x, 4)) {
            if (!boneOfJoint[joint]) {
                const int node = Element(source.joints, joint, "joint");
                // Called only for its check, as the name is then looked up without one.
                Element(_file.nodes, node, "node");
                boneOfJoint[joint] = static_cast<std::uint8_t>(bones.size());
                bones.push_back({_nodeNames[node], Mirror(Element(inverseBinds, joint, "inverse bind matrix"))});
            }
            // Overwrites the joint in place; each slot is visited once, so a new number is never
            // taken for an old one.
            joint = *boneOfJoint[joint];
        }
    }
    return bones;
}

} // namespace engine::gltf

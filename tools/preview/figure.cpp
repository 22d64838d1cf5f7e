/*
 * Loads baked glTF models, joins them into one figure and turns that into a plain list of
 * triangles. The constructor splits the description into pieces; Pose then walks them in order,
 * places their nodes by name and adds the meshes that Shows lets through. The map of placed nodes
 * ties the pieces together: a later piece takes over the bones of earlier ones, or hangs from one
 * of them. Clip movement enters at the first piece alone and reaches the others through that map.
 */
#include "preview/figure.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_precision.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <span>
#include <sstream>

namespace preview {

/// A .glb file as quelmark-bake writes them: tightly packed, and with parents before their children.
class BakedFile {
public:
    BakedFile(const std::filesystem::path& folder, const std::string& asset) {
        std::string error, warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&Gltf, &error, &warning, folder / (asset + ".glb")))
            throw std::runtime_error("cannot read " + asset + ": " + error);
        // glTF lists only children, so the links are turned round here; -1 marks a node without a
        // parent.
        Parents.assign(Gltf.nodes.size(), -1);
        for (size_t node = 0; node < Gltf.nodes.size(); ++node)
            for (const int child : Gltf.nodes[node].children)
                Parents[child] = int(node);
    }

    // Points straight into the loaded buffer, so the span is good only as long as this object
    // lives. Nothing is converted: `T` must be the type that is stored, and the values must start
    // where their buffer view starts and follow each other without gaps.
    template <class T>
    std::span<const T> Read(int index) const {
        const tinygltf::Accessor& accessor = Gltf.accessors[index];
        const unsigned char* bytes = Gltf.buffers[0].data.data() + Gltf.bufferViews[accessor.bufferView].byteOffset;
        return {reinterpret_cast<const T*>(bytes), accessor.count};
    }

    template <class T>
    std::span<const T> Read(const tinygltf::Primitive& primitive, const char* attribute) const {
        const auto found = primitive.attributes.find(attribute);
        return found != primitive.attributes.end() ? Read<T>(found->second) : std::span<const T>();
    }

    // Blends the two keys around `time`. The search leaves out the first and last key, so `next`
    // always has a key before it and is never past the end; this needs at least two keys. With
    // keys at 0, 0.5 and 1, a time of 0.6 gives `next` = 2 and a weight of 0.1 / 0.5 = 0.2, and a
    // time of 1 gives the last key exactly. Rotations are blended as plain vectors, so the caller
    // has to normalise them.
    template <class T>
    T Sample(const tinygltf::AnimationSampler& sampler, float time) const {
        const std::span<const float> times = Read<float>(sampler.input);
        const size_t next = std::upper_bound(times.begin() + 1, times.end() - 1, time) - times.begin();
        const std::span<const T> values = Read<T>(sampler.output);
        return glm::mix(values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
    }

    // `name` must be one of this file's clips, since the result of the search is dereferenced as
    // it is.
    const tinygltf::Animation& Clip(const std::string& name) const {
        return *std::ranges::find(Gltf.animations, name, &tinygltf::Animation::name);
    }

    tinygltf::Model Gltf;
    std::vector<int> Parents;
};

namespace {

glm::vec3 RestPosition(const tinygltf::Node& node) {
    return node.translation.empty() ? glm::vec3(0)
                                    : glm::vec3(node.translation[0], node.translation[1], node.translation[2]);
}

// Starts from the node's rest pose and lets the clip's channels override it. Channels are matched
// by node name, not index, because the clip may come from another file with its own numbering.
glm::mat4 LocalMatrix(const tinygltf::Node& node, const BakedFile& clips, const std::string& clip, float time) {
    glm::vec3 position = RestPosition(node), scale(1);
    glm::vec4 rotation(0, 0, 0, 1);
    for (size_t i = 0; i < node.rotation.size(); ++i)
        rotation[int(i)] = float(node.rotation[i]);
    if (!clip.empty())
        for (const tinygltf::AnimationChannel& channel : clips.Clip(clip).channels) {
            const tinygltf::Node& target = clips.Gltf.nodes[channel.target_node];
            if (target.name != node.name)
                continue;
            const tinygltf::AnimationSampler& sampler = clips.Clip(clip).samplers[channel.sampler];
            // As in the game, a move is scaled by how much longer this body's bone is than the clip's.
            if (channel.target_path == "translation") {
                constexpr float ShortestBone = 0.05f;
                // Only the departure from the clip's rest position is added, so this body keeps
                // its own proportions. If its bone is 0.5 long and the clip's 0.4, a move of 0.1
                // becomes 0.125. Below `ShortestBone` the ratio would blow up or divide by zero,
                // so the move is taken as it is.
                const float length = glm::length(RestPosition(target));
                position += (clips.Sample<glm::vec3>(sampler, time) - RestPosition(target)) *
                            (length < ShortestBone ? 1 : glm::length(RestPosition(node)) / length);
            } else if (channel.target_path == "rotation")
                rotation = glm::normalize(clips.Sample<glm::vec4>(sampler, time));
            else
                scale = clips.Sample<glm::vec3>(sampler, time);
        }
    // glTF stores x, y, z, w, while this constructor takes w first.
    const glm::quat turn(rotation.w, rotation.x, rotation.y, rotation.z);
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(turn), scale);
}

void AddMesh(std::vector<Triangle>& triangles, const BakedFile& file, const tinygltf::Mesh& mesh,
             const glm::mat4& holder, const std::vector<glm::mat4>& nodes) {
    constexpr glm::vec3 LeftHanded(-1, 1, 1);
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        const auto positions = file.Read<glm::vec3>(primitive, "POSITION");
        const auto normals = file.Read<glm::vec3>(primitive, "NORMAL");
        const auto colours = file.Read<glm::u16vec4>(primitive, "COLOR_0");
        const auto bones = file.Read<glm::u16vec4>(primitive, "JOINTS_0");
        const auto weights = file.Read<glm::vec4>(primitive, "WEIGHTS_0");
        const auto indices = file.Read<uint32_t>(primitive.indices);
        for (size_t i = 0; i < indices.size(); ++i) {
            if (i % 3 == 0)
                triangles.push_back({.Glows = file.Gltf.materials[primitive.material].name == "Glow"});
            const uint32_t vertex = indices[i];
            // A mesh without bones moves as one with its holder. A skinned one starts from zero,
            // because the loop below adds up to four bone matrices by weight; `nodes` must
            // therefore be in the file's own node order, which the skin's joints refer to.
            glm::mat4 matrix = bones.empty() ? holder : glm::mat4(0);
            for (int slot = 0; slot < 4 && !bones.empty(); ++slot) {
                const tinygltf::Skin& skin = file.Gltf.skins[0];
                const int bone = bones[vertex][slot];
                matrix += nodes[skin.joints[bone]] * file.Read<glm::mat4>(skin.inverseBindMatrices)[bone] *
                          weights[vertex][slot];
            }
            Triangle& triangle = triangles.back();
            // Mirroring x turns each triangle's winding round, so the corners are stored backwards
            // to restore it: indices 0, 1, 2 go to corners 2, 1, 0.
            const size_t corner = 2 - i % 3;
            triangle.Positions[corner] = glm::vec3(matrix * glm::vec4(positions[vertex], 1)) * LeftHanded;
            triangle.Normals[corner] = glm::normalize(glm::mat3(matrix) * normals[vertex]) * LeftHanded;
            triangle.Colours[corner] = glm::convertLinearToSRGB(glm::vec3(colours[vertex]) / 65535.f);
        }
    }
}

/// Cuts what follows `mark` off the text, and answers it.
std::string CutOff(std::string& text, char mark) {
    const size_t place = text.find(mark);
    if (place == std::string::npos)
        return "";
    const std::string tail = text.substr(place + 1);
    text.erase(place);
    return tail;
}

} // namespace

Figure::Figure(const std::filesystem::path& folder, const std::string& description, const std::string& clipSource) {
    std::istringstream stream(description);
    for (std::string asset; std::getline(stream, asset, '+');) {
        // The node is cut off before the mesh, so the order in the text is `model#Mesh@Node`:
        // `sword#Blade@Hand` first yields `Hand`, then `Blade`, and leaves `sword`. The other way
        // round, the mesh would come out as `Blade@Hand`.
        const std::string anchor = CutOff(asset, '@');
        const std::string mesh = CutOff(asset, '#');
        _pieces.push_back({std::make_shared<BakedFile>(folder, asset), mesh, anchor});
    }
    // An empty description gives no pieces, and `at` then throws unless a clip source is named.
    _clips = clipSource.empty() ? _pieces.at(0).File : std::make_shared<BakedFile>(folder, clipSource);
}

std::vector<std::string> Figure::ClipNames() const {
    std::vector<std::string> names;
    for (const tinygltf::Animation& animation : _clips->Gltf.animations)
        names.push_back(animation.name);
    return names;
}

// The last key of the first sampler stands for the whole clip, which holds as long as the other
// samplers end with it.
float Figure::ClipLength(const std::string& clip) const {
    return _clips->Read<float>(_clips->Clip(clip).samplers[0].input).back();
}

bool Figure::Shows(size_t piece, const std::string& mesh) const {
    const std::string& wanted = _pieces[piece].Mesh;
    // Clothes put on later take the place of the node of the same name.
    const auto replaced = [&](const std::string& node) {
        return std::ranges::any_of(std::span(_pieces).subspan(piece + 1), [&](const Piece& later) {
            return later.Anchor.empty() && std::ranges::count(later.File->Gltf.nodes, node, &tinygltf::Node::name) > 0;
        });
    };
    // Asking for `LowPoly` picks every low-poly mesh of the piece: `BodyLowPoly` is shown unless
    // later clothes have a node `Body`. Any other name picks just that mesh, and clothes do not
    // hide it.
    if (wanted == "LowPoly")
        return mesh.ends_with(wanted) && !replaced(mesh.substr(0, mesh.size() - wanted.size()));
    if (!wanted.empty())
        return mesh == wanted;
    // A low-poly twin stands in the same place as its mesh; only one of them is drawn.
    if (mesh.ends_with("LowPoly") && std::ranges::count(_pieces[piece].File->Gltf.meshes,
                                                        mesh.substr(0, mesh.size() - 7), &tinygltf::Mesh::name) > 0)
        return false;
    return std::ranges::count(_pieces[piece].File->Gltf.nodes, mesh, &tinygltf::Node::name) > 0 && !replaced(mesh);
}

std::vector<Triangle> Figure::Pose(const std::string& clip, float time) const {
    std::vector<Triangle> triangles;
    std::map<std::string, glm::mat4> placed;
    for (size_t index = 0; index < _pieces.size(); ++index) {
        const auto& [file, wanted, anchor] = _pieces[index];
        if (!anchor.empty() && !placed.contains(anchor))
            throw std::runtime_error("there is no node named " + anchor);
        const glm::mat4 root = anchor.empty() ? glm::mat4(1) : placed[anchor];
        std::vector<glm::mat4> nodes;
        for (const tinygltf::Node& node : file->Gltf.nodes) {
            // `nodes` holds one matrix for each node already handled, so its size is the index of
            // the current one. A parent's matrix is there in time because parents come first.
            const int parent = file->Parents[nodes.size()];
            // A piece without an anchor keeps the place an earlier piece gave to a node of the
            // same name, and so follows its animation. Nodes it alone has are placed at rest under
            // their parent. A hung piece always places its own nodes, even over names already in
            // the map.
            if (!anchor.empty() || !placed.contains(node.name))
                placed[node.name] =
                    (parent < 0 ? root : nodes[parent]) * LocalMatrix(node, *_clips, index == 0 ? clip : "", time);
            nodes.push_back(placed[node.name]);
        }
        for (const tinygltf::Mesh& mesh : file->Gltf.meshes) {
            // A mesh without bones is held by the node of its name, less any `LowPoly`:
            // `HeadLowPoly` sits on `Head`. When there is no such node, the piece's root holds it.
            const auto holder = placed.find(mesh.name.substr(0, mesh.name.rfind("LowPoly")));
            if (Shows(index, mesh.name))
                AddMesh(triangles, *file, mesh, holder != placed.end() ? holder->second : root, nodes);
        }
    }
    return triangles;
}

} // namespace preview

/*
 * Loads a glTF model and answers questions about it: what a channel's value is at a time, and
 * which node, clip or mesh has a name. Lookups walk the lists from the front. The plain pointers
 * they give point into the model's own vectors.
 */
#include "engine/render/model.h"

#include "engine/content/content_files.h"
#include "engine/render/gltf/model_reader.h"
#include "engine/render/mesh.h"

namespace engine {

Vector4 ModelChannel::Sample(float time) const {
    // The first key after `time`, so a time that falls on a key takes that key's value.
    const std::size_t next = std::ranges::upper_bound(Times, time) - Times.begin();
    if (next == 0)
        return Values.front();
    if (next == Times.size() || IsStepped)
        return Values[next - 1];

    const float share = InverseLerp(Times[next - 1], Times[next], time);
    const Vector4& from = Values[next - 1];
    const Vector4& to = Values[next];
    if (Target != ChannelTarget::Rotation)
        return glm::mix(from, to, share);
    // A quaternion and its negative are the same rotation; flipping one takes the shorter way
    // round.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, share));
}

bool Model::Exists(const std::string& path) {
    return ContentFiles::Find(path, {".glb", ".gltf"}).has_value();
}

std::shared_ptr<Model> Model::Load(const std::string& path) {
    const std::filesystem::path file = ContentFiles::Require(path, {".glb", ".gltf"});
    try {
        return std::make_shared<Model>(gltf::ReadModel(file));
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: cannot read the model: {}", file.native(), error.what()));
    }
}

const ModelNode* Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(Nodes, name, &ModelNode::Name);
    return found == Nodes.end() ? nullptr : &*found;
}

const ModelClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &ModelClip::Name);
    return found == Clips.end() ? nullptr : &*found;
}

std::shared_ptr<Mesh> Model::FindMesh(std::string_view name) const {
    // A node without a mesh does not end the search: the meshes' own names come next.
    if (const ModelNode* node = FindNode(name); node && node->Shape)
        return node->Shape;
    const auto found = std::ranges::find(Meshes, name, &Mesh::Name);
    return found == Meshes.end() ? nullptr : *found;
}

} // namespace engine

#pragma once

#include "engine/core/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Mesh;

/// One node of a model in its rest pose, relative to its parent.
struct ModelNode {
    static constexpr int NoParent = -1;

    std::string Name;      ///< Unique within the model.
    int Parent = NoParent; ///< Always an earlier node.
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
    Vector3 Scale{1};
    std::shared_ptr<Mesh> Shape;
    std::string Template; ///< What its object extends, if anything: `{"template": "..."}` in the node's `extras`.
};

enum class ChannelTarget { Position, Rotation, Scale };

/// The keys of one property of one node. Splines have been turned into linear keys.
struct ModelChannel {
    std::string Node;
    ChannelTarget Target = ChannelTarget::Position;
    bool IsStepped = false;      ///< A value holds until the next key.
    std::vector<float> Times;    ///< Seconds, ascending, at least one.
    std::vector<Vector4> Values; ///< One for each time: a vector in xyz, or a unit quaternion in xyzw.

    /// The first and the last value hold outside the keys.
    Vector4 Sample(float time) const;
};

struct ModelClipEvent {
    float Time = 0; ///< Seconds.
    std::string Name;
    int Value = 0; ///< The argument, for a method that takes one.
};

/// A clip as its file has it. Looping and events come from the glTF animation's `extras`:
/// `{"loop": true, "events": [{"time": 0.2, "name": "OnStep", "value": 1}]}`.
struct ModelClip {
    std::string Name;
    float Length = 0; ///< Seconds.
    bool IsLooping = false;
    std::vector<ModelChannel> Channels;
    std::vector<ModelClipEvent> Events; ///< In order of time.
};

/// The contents of a `.glb` or `.gltf` file, converted to the engine's left-handed space.
struct Model {
    static bool Exists(const std::string& path);
    /// Throws `ContentError`. Use `Asset<Model>`, which reads each file once.
    static std::shared_ptr<Model> Load(const std::string& path);

    std::vector<ModelNode> Nodes;
    std::vector<std::shared_ptr<Mesh>> Meshes; ///< Also the spare ones, which no node shows.
    std::vector<ModelClip> Clips;

    const ModelNode* FindNode(std::string_view name) const;
    const ModelClip* FindClip(std::string_view name) const;
    /// By the name of its node, or else by its own.
    std::shared_ptr<Mesh> FindMesh(std::string_view name) const;
};

} // namespace engine

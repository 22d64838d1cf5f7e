#pragma once

#include "bake/model/face.h"

#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>

namespace bake {

struct Placement {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    glm::vec3 Scale{1};

    glm::mat4 Matrix() const;
};

/// A bone, a marker or the holder of a mesh.
struct ModelNode {
    std::string Name;
    int Parent = -1;
    Placement Rest; ///< Relative to the parent.
    int Mesh = -1;
    std::string Template; ///< What the game makes the node from, if anything.
};

struct Mesh {
    std::string Name;
    bake::Faces Faces; ///< Relative to its node.
    bool IsSkinned = false;
};

struct ClipEvent {
    float Time = 0;
    std::string Name;
    int Argument = 0;
};

struct Clip {
    std::string Name;
    bool Loops = false;
    std::vector<ClipEvent> Events;
    std::vector<float> Times;
    std::vector<std::vector<Placement>> Frames; ///< For each time, every node's placement relative to its parent.
};

/// What a recipe describes, in the game's left-handed space.
struct Model {
    std::vector<ModelNode> Nodes; ///< The bones come first.
    int BoneCount = 0;
    std::vector<Mesh> Meshes;
    std::vector<Clip> Clips;
    Picture GroundLight; ///< Only scenery has it.

    /// Answers -1 when there is none.
    int FindNode(std::string_view name) const;

    /// The node's twin on the other side, which for one in the middle is itself.
    int Opposite(int node) const;

    std::vector<Placement> RestPose() const;

    /// From the node's space to the model's; node -1 is the model itself.
    glm::mat4 ToModel(int node, const std::vector<Placement>& pose) const;
    glm::quat RotationInModel(int node, const std::vector<Placement>& pose) const;
};

/// Degrees about z, then x, then y, as in the game.
glm::quat Turn(glm::vec3 degrees);

/// "RightHand" for "LeftHand", and the other way round; other names stay.
std::string OppositeName(const std::string& name);

} // namespace bake

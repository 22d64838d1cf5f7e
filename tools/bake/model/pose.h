#pragma once

#include "bake/model/model.h"
#include "bake/model/recipe.h"

namespace bake {

/// Where the end of a limb is to be. Its parent and grandparent bend to bring it there.
struct Reach {
    glm::vec3 Point{0};
    glm::vec3 Turn{0};   ///< Of the end itself, in degrees.
    glm::vec3 Pole{0};   ///< Which way the elbow or knee points, in the model's space; zero for as at rest.
    int RelativeTo = -1; ///< The node in whose space point and turn are given.
    float Weight = 1;
};

/// How one node differs from its rest. Every field can be summed, which is how poses are blended.
struct NodePose {
    glm::vec3 Turn{0};
    glm::vec3 Move{0};
    glm::vec3 Growth{0}; ///< The scale less one.
    std::vector<Reach> Reaches;
};

/// One entry for each of a model's nodes.
using Pose = std::vector<NodePose>;

/// Lays the pose that `text` describes (a name, or a map of nodes) over `pose`. `otherKeys` are passed over.
void ReadPose(const Value& text, const Recipe& recipe, const Model& model, Pose& pose, std::string_view otherKeys = "");

/// Adds the pose that `text` describes to `pose`. A limb that reaches is moved and turned at its end.
void AddPose(const Value& text, const Recipe& recipe, const Model& model, Pose& pose);

Pose Mirrored(const Pose& pose, const Model& model);
void AddWeighted(Pose& sum, const Pose& pose, float weight);

/// Every node's placement relative to its parent, with the limbs bent to their reaches.
std::vector<Placement> Solve(const Pose& pose, const Model& model);

} // namespace bake

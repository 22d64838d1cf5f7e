/*
 * Finds nodes by name and turns placements relative to a parent into ones relative to the model by
 * walking up the parents. A pose runs parallel to Nodes, so one index serves both.
 */
#include "bake/model/model.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace bake {

glm::mat4 Placement::Matrix() const {
    // Scales first, then rotates, then moves.
    return glm::scale(glm::translate(glm::mat4(1), Position) * glm::mat4_cast(Rotation), Scale);
}

int Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(Nodes, name, &ModelNode::Name);
    return found != Nodes.end() ? int(found - Nodes.begin()) : -1;
}

int Model::Opposite(int node) const {
    const int twin = node < 0 ? -1 : FindNode(OppositeName(Nodes[node].Name));
    // A sided name whose twin does not exist also answers with the node itself, and -1 stays -1.
    return twin >= 0 ? twin : node;
}

std::vector<Placement> Model::RestPose() const {
    std::vector<Placement> pose;
    for (const ModelNode& node : Nodes)
        pose.push_back(node.Rest);
    return pose;
}

glm::mat4 Model::ToModel(int node, const std::vector<Placement>& pose) const {
    return node < 0 ? glm::mat4(1) : ToModel(Nodes[node].Parent, pose) * pose[node].Matrix();
}

glm::quat Model::RotationInModel(int node, const std::vector<Placement>& pose) const {
    // Leaves scale out, so the result stays a pure rotation, which ToModel's matrix need not be.
    return node < 0 ? glm::quat(1, 0, 0, 0) : RotationInModel(Nodes[node].Parent, pose) * pose[node].Rotation;
}

glm::quat Turn(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

std::string OppositeName(const std::string& name) {
    // Only the start of the name counts.
    if (name.starts_with("Left"))
        return "Right" + name.substr(4);
    if (name.starts_with("Right"))
        return "Left" + name.substr(5);
    return name;
}

} // namespace bake

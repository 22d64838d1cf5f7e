/*
 * Reads poses from a recipe, combines them, and solves them into placements. A Pose has one entry
 * for each node, in the order of the model's nodes, holding offsets from rest that can be added
 * and weighted. Reading lays one text over whatever the pose already holds, so the order of layers
 * matters. A reach stays a goal until Solve, because where it leads depends on where other nodes
 * end up; there the two joints above the node are bent to meet it.
 */
#include "bake/model/pose.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace bake {
namespace {

constexpr glm::vec3 MirrorPoint(-1, 1, 1);
// A reflection in x keeps turns about x and reverses those about y and z.
constexpr glm::vec3 MirrorTurn(1, -1, -1);

int NodeNamed(const std::string& name, const Value& place, const Model& model) {
    const int node = model.FindNode(name);
    if (node < 0)
        place.Fail(fmt::format("there is no bone, mesh or marker named '{}'", name));
    return node;
}

void ReadNodePose(const Value& text, int node, const Model& model, NodePose& pose) {
    // A bare vector is a turn and cancels an earlier reach. A map changes just the keys it names,
    // since the present values serve as defaults.
    if (!text.IsMap()) {
        pose.Turn = text.Vector3();
        pose.Reaches.clear();
        return;
    }
    text.AllowOnly("turn move scale reach of pole");
    pose.Move = text.Vector3("move", pose.Move);
    // Growth is the scale less one, so that zero means no change and growths can be summed: a
    // scale of 1.2 is kept as 0.2.
    pose.Growth = text.Vector3("scale", pose.Growth + 1.f) - 1.f;
    if (const auto point = text.Find("reach")) {
        // BendLimb turns the parent and the grandparent, so both must exist.
        const int parent = model.Nodes[node].Parent;
        if (parent < 0 || model.Nodes[parent].Parent < 0)
            point->Fail("only a node with a parent and a grandparent can reach");
        const auto space = text.Find("of");
        pose.Reaches = {
            {.Point = point->Vector3(), .RelativeTo = space ? NodeNamed(space->Word(), *space, model) : -1}};
    }
    // While a node reaches, its turn belongs to the goal and is relative to the space reached in.
    // A later layer can adjust turn or pole without repeating the point.
    if (pose.Reaches.empty()) {
        pose.Turn = text.Vector3("turn", pose.Turn);
        return;
    }
    Reach& reach = pose.Reaches.front();
    reach.Turn = text.Vector3("turn", reach.Turn);
    reach.Pole = text.Vector3("pole", reach.Pole);
}

void ReadNamedPose(const Value& name, const std::optional<Value>& with, const Recipe& recipe, const Model& model,
                   Pose& pose) {
    constexpr int DeepestScope = 64;
    const Node* text = recipe.Poses.Find(name.Word());
    if (!text)
        name.Fail(fmt::format("there is no pose named '{}'", name.Word()));
    // Each use nests another scope, so a pose that leads back to itself gets here instead of
    // recursing without end.
    if (name.Names().Depth() > DeepestScope)
        name.Fail("this pose uses itself");
    Scope scope(name.Names(), 0);
    const Value named(*text, scope);
    // The pose's own values go in first and the caller's after them. Below, "values" is passed on
    // so that it is not taken for a node's name.
    scope.SetAll(named.Find("values"));
    scope.SetAll(with);
    ReadPose(named, recipe, model, pose, "values");
}

/// The rotation that takes z to `along`, and y as near to `towards` as it then can be.
glm::quat Frame(glm::vec3 along, glm::vec3 towards) {
    // Neither vector may be zero, nor the two parallel, since there would be nothing to normalise.
    const glm::vec3 z = glm::normalize(along);
    const glm::vec3 x = glm::normalize(glm::cross(towards, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

/// The part of `vector` that is square to the unit vector `axis`, or else of the first of `fallback` and x that has
/// one.
glm::vec3 Across(glm::vec3 vector, glm::vec3 axis, glm::vec3 fallback) {
    for (const glm::vec3& candidate : {vector, fallback})
        if (const glm::vec3 across = candidate - axis * glm::dot(candidate, axis); glm::length(across) > 1e-3f)
            return glm::normalize(across);
    return {1, 0, 0};
}

// Weighted sums, not averages: the point must be divided by Weight and the rotation normalised
// before use. The rotation therefore starts at zero, not at the identity.
struct Goal {
    glm::vec3 Point{0};
    glm::vec3 Pole{0};
    glm::quat Rotation{0, 0, 0, 0};
    float Weight = 0;
};

Goal BlendReaches(const std::vector<Reach>& reaches, const Model& model, const std::vector<Placement>& placements) {
    Goal goal;
    for (const Reach& reach : reaches) {
        const glm::quat rotation = model.RotationInModel(reach.RelativeTo, placements) * Turn(reach.Turn);
        goal.Point += glm::vec3(model.ToModel(reach.RelativeTo, placements) * glm::vec4(reach.Point, 1)) * reach.Weight;
        goal.Pole += reach.Pole * reach.Weight;
        // A quaternion and its negative are the same rotation, but added together they cancel.
        // Flipping the one that points away keeps the sum meaningful.
        const bool isOpposed = glm::dot(goal.Rotation, rotation) * goal.Weight < 0;
        goal.Rotation = goal.Rotation + rotation * (isOpposed ? -reach.Weight : reach.Weight);
        goal.Weight += reach.Weight;
    }
    return goal;
}

// Places the middle joint of a two-bone limb so that its end meets the goal. The positions of
// `lower` and `end` give the two bones, and these stay as they are: only rotations change.
void BendLimb(int end, const Goal& goal, const Model& model, std::vector<Placement>& placements) {
    const int lower = model.Nodes[end].Parent;
    const int upper = model.Nodes[lower].Parent;
    const glm::quat base = model.RotationInModel(model.Nodes[upper].Parent, placements);
    const glm::vec3 upperBone = placements[lower].Position;
    const glm::vec3 lowerBone = placements[end].Position;
    const float upperLength = glm::length(upperBone);
    const float lowerLength = glm::length(lowerBone);

    // From here on, everything is in the space of the limb's parent, with the origin at the shoulder or hip.
    const glm::vec3 target = glm::vec3(glm::inverse(model.ToModel(model.Nodes[upper].Parent, placements)) *
                                       glm::vec4(goal.Point / goal.Weight, 1)) -
                             placements[upper].Position;
    // A target at the root gives no direction, and a bone without length cannot be turned.
    if (glm::length(target) < 1e-4f || upperLength == 0 || lowerLength == 0)
        return;
    const glm::vec3 restLine = glm::normalize(upperBone + lowerBone);
    // The side to which the bones bend at rest, or z for a straight limb.
    const glm::vec3 restPole = Across(upperBone, restLine, {0, 0, 1});
    const glm::vec3 restHinge = glm::cross(restLine, restPole);
    const glm::vec3 line = glm::normalize(target);
    // Without a pole in the goal, the bend keeps its rest side, swung round with the limb.
    const glm::vec3 pole = Across(glm::inverse(base) * goal.Pole, line, glm::quat(restLine, line) * restPole);
    const glm::vec3 hinge = glm::cross(line, pole);

    // A target too far away is met with a straight limb pointing at it: bones of 0.3 and 0.25
    // reach at most 0.55. The lower limit does the same for one too near, and keeps the division
    // below from meeting zero.
    const float distance =
        std::clamp(glm::length(target), std::abs(upperLength - lowerLength) + 1e-4f, upperLength + lowerLength);
    // The law of cosines: with bones of 5 and 5 and a distance of 8, the joint lies 4 along the
    // line and 3 to the side. The max guards the root against rounding when the limb is straight.
    const float along = (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance);
    const glm::vec3 joint = line * along + pole * std::sqrt(std::max(upperLength * upperLength - along * along, 0.f));
    // Carries the bone and its hinge from rest to their new directions, which fixes the twist as
    // well.
    const glm::quat upperTurn = Frame(joint, hinge) * glm::inverse(Frame(upperBone, restHinge));
    const glm::quat lowerTurn = Frame(line * distance - joint, hinge) * glm::inverse(Frame(lowerBone, restHinge));

    // A goal with a weight below one takes the limb only part of the way from its loose turn.
    const auto turnTowards = [&](int node, glm::quat rotation) {
        placements[node].Rotation = glm::slerp(placements[node].Rotation, rotation, std::min(goal.Weight, 1.f));
    };
    turnTowards(upper, upperTurn);
    // Both turns are relative to the limb's parent, so the upper one is undone to get a rotation
    // relative to the upper node. The end likewise undoes everything above it to keep the goal's
    // rotation in the model.
    turnTowards(lower, glm::inverse(upperTurn) * lowerTurn);
    turnTowards(end, glm::inverse(base * lowerTurn) * glm::normalize(goal.Rotation));
}

} // namespace

void ReadPose(const Value& text, const Recipe& recipe, const Model& model, Pose& pose, std::string_view otherKeys) {
    if (!text.IsMap())
        return ReadNamedPose(text, std::nullopt, recipe, model, pose);

    // Mirroring before and after leaves what lies underneath as it was.
    const bool mirrors = text.Flag("mirror");
    if (mirrors)
        pose = Mirrored(pose, model);
    // Used poses are laid down in their order, and this text's own nodes go over them.
    if (const auto used = text.Find("use"))
        for (const Value& name : used->OneOrMany())
            ReadNamedPose(name, text.Find("with"), recipe, model, pose);
    // The spaces make whole keys match, so a node whose name is just a part of one is still read.
    const std::string passedOver = fmt::format(" use with mirror add {} ", otherKeys);
    for (const auto& [name, value] : text.Entries())
        if (passedOver.find(" " + name + " ") == std::string::npos) {
            const int node = NodeNamed(name, value, model);
            ReadNodePose(value, node, model, pose[node]);
        }
    // Last, so that it adds to the result of all the layers above.
    if (const auto added = text.Find("add"))
        AddPose(*added, recipe, model, pose);
    if (mirrors)
        pose = Mirrored(pose, model);
}

void AddPose(const Value& text, const Recipe& recipe, const Model& model, Pose& pose) {
    Pose offsets(pose.size());
    ReadPose(text, recipe, model, offsets);
    for (size_t node = 0; node < pose.size(); ++node) {
        // A reaching node's rotation comes from its goal, so offsets go to the goal, and the move
        // is in the space reached in.
        for (Reach& reach : pose[node].Reaches) {
            reach.Turn += offsets[node].Turn;
            reach.Point += offsets[node].Move;
        }
        if (pose[node].Reaches.empty()) {
            pose[node].Turn += offsets[node].Turn;
            pose[node].Move += offsets[node].Move;
        }
        pose[node].Growth += offsets[node].Growth;
    }
}

Pose Mirrored(const Pose& pose, const Model& model) {
    Pose mirrored;
    for (int node = 0; node < int(pose.size()); ++node) {
        // Reads from the untouched pose, since twins swap places. A reach relative to the model
        // keeps its -1.
        NodePose& twin = mirrored.emplace_back(pose[model.Opposite(node)]);
        twin.Turn *= MirrorTurn;
        twin.Move *= MirrorPoint;
        for (Reach& reach : twin.Reaches)
            reach = {reach.Point * MirrorPoint, reach.Turn * MirrorTurn, reach.Pole * MirrorPoint,
                     model.Opposite(reach.RelativeTo), reach.Weight};
    }
    return mirrored;
}

void AddWeighted(Pose& sum, const Pose& pose, float weight) {
    for (size_t node = 0; node < sum.size(); ++node) {
        sum[node].Turn += pose[node].Turn * weight;
        sum[node].Move += pose[node].Move * weight;
        sum[node].Growth += pose[node].Growth * weight;
        // Reaches are collected rather than summed, as they may be relative to different nodes. If
        // only a pose weighted 0.25 reaches, and its reach weighs 1, the limb goes a quarter of
        // the way.
        for (const Reach& reach : pose[node].Reaches)
            sum[node].Reaches.emplace_back(reach).Weight *= weight;
    }
}

std::vector<Placement> Solve(const Pose& pose, const Model& model) {
    std::vector<Placement> loose = model.RestPose();
    for (size_t node = 0; node < pose.size(); ++node) {
        loose[node].Position += pose[node].Move;
        // Multiplied on the right, so the turn is about the node's own axes at rest.
        loose[node].Rotation = loose[node].Rotation * Turn(pose[node].Turn);
        loose[node].Scale *= pose[node].Growth + 1.f;
    }

    // Twice, since one hand may reach for what the other holds.
    std::vector<Placement> solved = loose;
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass starts again from the loose pose and takes its goals from the pass before.
        // Bending what is already bent would apply a partial weight twice.
        const std::vector<Placement> previous = std::exchange(solved, loose);
        for (int node = 0; node < int(pose.size()); ++node)
            if (const Goal goal = BlendReaches(pose[node].Reaches, model, previous); goal.Weight > 1e-3f)
                BendLimb(node, goal, model, solved);
    }
    return solved;
}

} // namespace bake

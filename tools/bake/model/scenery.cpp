/*
 * Builds a place as a model with its light baked in. The recipe's meshes are first built into
 * groups, and the faces and marks of those that aren't loose are pooled to work out the light on
 * the ground. Only when that is done is each group lit, rid of faces that the camera can't see,
 * cut into pieces and added as nodes.
 */
#include "bake/model/scenery.h"

#include "bake/model/assembler.h"
#include "bake/model/ground_light.h"
#include "bake/model/shading.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace bake {
namespace {

constexpr const char* PieceTemplate = "templates/scenery/square";
constexpr float PieceSize = 6;
constexpr float OcclusionReach = 0.7f;
constexpr float FootHeight = 1.4f; ///< Below this, things get darker towards the ground.
constexpr glm::vec3 FootShade(0.8f, 0.81f, 0.87f);

/// One of the recipe's meshes.
struct Group {
    std::string Name;
    bool IsLoose = false; ///< It may be switched off, so it leaves no shadow in the ground's picture.
    Assembly Built;
};

Daylight ReadDaylight(const Value& settings) {
    settings.AllowOnly("sun shade mottle ambient");
    Daylight daylight;
    const glm::vec2 sun = settings.Get("sun").Vector2();
    if (sun.x < 10 || sun.x > 90)
        settings.Get("sun").Fail("the sun stands from 10 to 90 degrees high");
    daylight.Sun = Turn({sun, 0}) * glm::vec3(0, 0, 1);
    if (const auto shade = settings.Find("shade"))
        daylight.Shade = shade->Colour();
    daylight.Mottle = settings.Number("mottle", daylight.Mottle);
    // The lower limit also keeps Illuminate from dividing by zero on black ground.
    daylight.Ambient = std::clamp(settings.Number("ambient", daylight.Ambient), 0.1f, 1.f);
    return daylight;
}

Group BuildGroup(const Recipe& recipe, const std::string& name, const Value& text) {
    if (text.IsMap())
        text.AllowOnly("shapes loose");
    const bool isLoose = text.Flag("loose");
    Scope scope(text.Names(), 0);
    scope.Set("loose", isLoose);
    return {name, isLoose, Assembler(recipe, Model()).Build((text.IsMap() ? text.Get("shapes") : text).In(scope))};
}

/// A level's camera always looks down and towards +z. These are the corners of its view, with some to spare.
bool IsNeverSeen(const Face& face) {
    // Any direction between these rays is a sum of them with positive weights, so a face that
    // turns its back on all four does so to the whole view. A normal of (0, -1, 0) gives 0.3, 0.3,
    // 1 and 1 and is never seen; (0, 1, 0) gives -0.3 at once and may be.
    constexpr glm::vec3 Rays[] = {{-0.5f, -0.3f, 1}, {0.5f, -0.3f, 1}, {-0.5f, -1, 0.05f}, {0.5f, -1, 0.05f}};
    const glm::vec3 normal = face.Normal();
    return std::ranges::all_of(Rays, [&](glm::vec3 ray) { return glm::dot(ray, normal) >= 0; });
}

void Illuminate(Group& group, const GroundLight& light, float ambient) {
    Faces ground, standing;
    for (Face& face : group.Built.Faces)
        (IsGround(face) ? ground : standing).push_back(std::move(face));

    for (Face& face : ground) {
        face.TakesGroundLight = true;
        for (Corner& corner : face.Corners) {
            corner.Uv = light.UvAt(corner.Position);
            // Scales the brightest part up to 1, or divides by the ambient light if that is more:
            // with ambient 0.5, (0.8, 0.4, 0.2) becomes (1, 0.5, 0.25) and (0.2, 0.1, 0.1) becomes
            // (0.4, 0.2, 0.2).
            corner.Colour /= std::max({ambient, corner.Colour.r, corner.Colour.g, corner.Colour.b});
        }
    }

    const Bounds bounds = BoundsOf(standing);
    const glm::vec3 size = bounds.Max - bounds.Min;
    // Shade multiplies the reach by the longest side, so dividing by it here makes it 0.7 in the
    // model's units however large the group is. For a group smaller than 1 it shrinks along.
    Shade(standing, {.Ground = 0, .Reach = OcclusionReach / std::max({size.x, size.y, size.z, 1.f})}, bounds);
    for (Face& face : standing)
        if (!face.Glows)
            for (Corner& corner : face.Corners)
                corner.Colour *=
                    glm::mix(FootShade, glm::vec3(1), std::clamp(corner.Position.y / FootHeight, 0.f, 1.f)) *
                    (1.f + light.LamplightAt(corner.Position) / 2.f);

    Append(ground, std::move(standing));
    // This comes after shading, so the faces that go have still darkened their neighbours.
    std::erase_if(ground, IsNeverSeen);
    group.Built.Faces = std::move(ground);
}

/// Long faces make a piece of their own, since each would keep a small one in view from afar.
std::vector<Faces> CutIntoPieces(Faces faces) {
    // Long faces share the key without a value. The others go by the cell of their centre in x and
    // z, so a centre at (7, 3, -1) falls in (1, -1).
    std::map<std::optional<std::pair<int, int>>, Faces> cells;
    for (Face& face : faces) {
        const Bounds bounds = BoundsOf({face});
        const glm::ivec3 cell(glm::floor(face.Centre() / PieceSize));
        const bool isLong = glm::distance(bounds.Min, bounds.Max) > PieceSize;
        cells[isLong ? std::nullopt : std::optional(std::pair(cell.x, cell.z))].push_back(std::move(face));
    }
    std::vector<Faces> pieces;
    for (auto& [cell, piece] : cells)
        pieces.push_back(std::move(piece));
    return pieces;
}

/// A reflected template is placed turned instead.
Placement PlacementOf(const Mark& mark) {
    // Rebuilds the frame from its y and z axes so that it is never a reflection. One mirrored in
    // z, with axes x, y and -z, becomes -x, y and -z, a half turn about y. Neither axis may be
    // zero, nor may they be parallel.
    const glm::mat3 axes(mark.Frame);
    const glm::vec3 up = glm::normalize(axes[1]);
    const glm::vec3 right = glm::normalize(glm::cross(up, axes[2]));
    return {mark.Frame[3],
            glm::mat3(right, up, glm::cross(right, up)),
            {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])}};
}

void AddGroup(Model& model, Group group) {
    const int parent = int(model.Nodes.size());
    model.Nodes.push_back({group.Name});
    // Counts the nodes added since the parent, so the first child ends in `_1`. A mesh is named
    // before its node is added, which gives both the same name.
    const auto nextName = [&] { return fmt::format("{}_{}", group.Name, int(model.Nodes.size()) - parent); };
    for (Faces& piece : CutIntoPieces(std::move(group.Built.Faces))) {
        model.Meshes.push_back({nextName(), std::move(piece)});
        model.Nodes.push_back({nextName(), parent, {}, int(model.Meshes.size()) - 1, PieceTemplate});
    }
    for (const Mark& mark : group.Built.Marks)
        if (mark.Kind == MarkKind::Template)
            model.Nodes.push_back({nextName(), parent, PlacementOf(mark), -1, mark.Template});
}

} // namespace

Model BuildScenery(const Recipe& recipe, const Value& settings) {
    const Daylight daylight = ReadDaylight(settings);
    std::vector<Group> groups;
    Assembly fixed;
    for (const auto& [name, text] : recipe.Meshes.Entries()) {
        const Group& group = groups.emplace_back(BuildGroup(recipe, name, Value(*text, settings.Names())));
        if (!group.IsLoose) {
            Append(fixed.Faces, group.Built.Faces);
            fixed.Marks.insert(fixed.Marks.end(), group.Built.Marks.begin(), group.Built.Marks.end());
        }
    }

    const GroundLight light(fixed.Faces, fixed.Marks, daylight);
    Model model;
    model.GroundLight = light.ToPicture();
    for (Group& group : groups) {
        Illuminate(group, light, daylight.Ambient);
        AddGroup(model, std::move(group));
    }
    return model;
}

} // namespace bake

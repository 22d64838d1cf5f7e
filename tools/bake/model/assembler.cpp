/*
 * Turns a recipe's list of shapes into faces and marks by recursion. A list gives each entry a
 * scope of its own; an entry is repeated, and each copy becomes a group, a part, a mark or a
 * shape. Groups and parts lead back to the list, handing down a setting with the transform, colour
 * and bones gathered so far. Faces are returned upwards, whereas marks collect in a member, so an
 * entry remembers where its own marks begin in order to mirror them too.
 */
#include "bake/model/assembler.h"

#include "bake/model/shape.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <utility>

namespace bake {
namespace {

constexpr int MostCopies = 4096;
constexpr std::string_view CommonKeys =
    "at turn scale colour glow bone blend mirror row ring grid scatter each if detail seed values";

/// One of an entry's repeats. It is moved to its place after its own `turn` and `scale`.
struct Copy {
    Placement Place;
    // Only a grid fills this in; for other repeats the names ix, iy and iz are 0.
    glm::ivec3 Cell{0};
};

std::vector<Copy> Row(const Value& row) {
    row.AllowOnly("count step turn centred");
    const int count = row.Get("count").Integer(0, MostCopies);
    // Four centred copies stand at -1.5, -0.5, 0.5 and 1.5 steps. The turn grows by the same
    // factor.
    const float first = row.Flag("centred") ? float(1 - count) / 2 : 0;
    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i) {
        const float steps = first + float(i);
        copies.push_back({{row.Vector3("step", {}) * steps, Turn(row.Vector3("turn", {}) * steps)}});
    }
    return copies;
}

std::vector<Copy> Ring(const Value& ring) {
    ring.AllowOnly("count radius axis arc start");
    const int count = ring.Get("count").Integer(0, MostCopies);
    const std::string axis = ring.Find("axis") ? ring.Get("axis").Word() : "y";
    if (axis != "x" && axis != "y" && axis != "z")
        ring.Get("axis").Fail("x, y or z is expected");
    const float arc = ring.Number("arc", 360);
    // The spoke must stand at right angles to the axis, or turning would not move it.
    const glm::vec3 spoke = ring.Number("radius", 0) * (axis == "y" ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i) {
        // A full circle divides by the count, so that the last copy does not land on the first: 4
        // copies stand at 0, 90, 180 and 270 degrees. An arc includes both ends and is centred on
        // `start`: 3 copies over 90 degrees stand at -45, 0 and 45. A single copy has share 0,
        // which also avoids dividing by zero.
        const float share = arc >= 360 || count == 1 ? float(i) / float(count) : float(i) / float(count - 1) - 0.5f;
        glm::vec3 angles(0);
        angles[axis[0] - 'x'] = ring.Number("start", 0) + arc * share;
        copies.push_back({{Turn(angles) * spoke, Turn(angles)}});
    }
    return copies;
}

std::vector<Copy> Grid(const Value& grid) {
    grid.AllowOnly("count step");
    const glm::ivec3 count(grid.Get("count").Vector3());
    // Multiplied as doubles, since the product of three large counts could overflow an int.
    if (glm::any(glm::lessThan(count, glm::ivec3(0))) || double(count.x) * count.y * count.z > MostCopies)
        grid.Fail(fmt::format("a grid has from 0 to {} cells", MostCopies));
    std::vector<Copy> copies;
    for (int i = 0; i < count.x * count.y * count.z; ++i) {
        // Counts along x first, then y, then z: with counts 3, 2, 1 the index 4 is cell (1, 1, 0).
        // A count of zero never gets here, as the loop does not run.
        const glm::ivec3 cell(i % count.x, i / count.x % count.y, i / (count.x * count.y));
        copies.push_back({{(glm::vec3(cell) - glm::vec3(count - 1) / 2.f) * grid.Get("step").Vector3()}, cell});
    }
    return copies;
}

std::vector<Copy> Scatter(const Value& scatter) {
    constexpr int TriesPerCopy = 30;
    scatter.AllowOnly("count size round apart");
    const size_t count = scatter.Get("count").Integer(0, MostCopies);
    const glm::vec3 size = scatter.Get("size").Vector3();
    const float apart = scatter.Number("apart", 0);
    std::vector<Copy> copies;
    // Crowded copies may find no room, so the search gives up after 30 tries per copy on average
    // and may return fewer than asked.
    for (size_t tries = 0; copies.size() < count && tries < count * TriesPerCopy; ++tries) {
        Scope& scope = scatter.Names();
        // The braces matter: they fix the order of the three draws from left to right, which
        // parentheses would leave to the compiler.
        const glm::vec3 draw = glm::vec3{scope.Random(), scope.Random(), scope.Random()} - 0.5f;
        const auto isNear = [&](const Copy& copy) { return glm::distance(copy.Place.Position, draw * size) < apart; };
        // Roundness is tested before the size is applied, so unequal sizes give an ellipse seen
        // from above; the height is not limited.
        if ((!scatter.Flag("round") || std::hypot(draw.x, draw.z) <= 0.5f) && std::ranges::none_of(copies, isNear))
            copies.push_back({{draw * size}});
    }
    return copies;
}

std::vector<Copy> Each(const Value& places) {
    std::vector<Copy> copies;
    for (const Value& place : places.List()) {
        std::vector<float> numbers = place.Numbers(3, 4);
        // A place given without a turn gets 0.
        numbers.resize(4);
        copies.push_back({{{numbers[0], numbers[1], numbers[2]}, Turn({0, numbers[3], 0})}});
    }
    return copies;
}

std::optional<std::vector<Copy>> Repeats(const Value& entry) {
    // Empty optional and empty list differ: without a repeat an entry is built once, with a count
    // of 0 not at all.
    std::optional<std::vector<Copy>> copies;
    for (const auto& [key, read] :
         {std::pair{"row", &Row}, {"ring", &Ring}, {"grid", &Grid}, {"scatter", &Scatter}, {"each", &Each}})
        if (const auto repeat = entry.Find(key)) {
            if (copies)
                repeat->Fail("an entry repeats in one way only; put it in a group to repeat it again");
            copies = read(*repeat);
        }
    return copies;
}

/// The key that says what an entry is, and those that go with it.
std::string OwnKeys(const Value& entry) {
    for (const char* key : {"group", "template", "stain", "light"})
        if (entry.Find(key))
            return key;
    return entry.Find("part") ? "part with" : ShapeKeys(entry);
}

std::optional<Mark> ReadMark(const Value& entry, const glm::mat4& toModel, glm::vec3 colour) {
    if (const auto path = entry.Find("template"))
        return Mark{MarkKind::Template, toModel, colour, path->Word()};
    // The size goes into the frame as a scale of x and z, so the mark is one unit wide before it.
    for (const auto& [key, kind] : {std::pair{"stain", MarkKind::Stain}, {"light", MarkKind::Light}})
        if (const auto size = entry.Find(key))
            return Mark{kind, glm::scale(toModel, {size->Vector2().x, 1, size->Vector2().y}), colour};
    return std::nullopt;
}

} // namespace

Assembly Assembler::Build(const Value& shapes) {
    Faces faces = BuildList(shapes, {});
    // Takes the marks away, so that a second call starts with none.
    return {std::move(faces), std::exchange(_marks, {})};
}

Faces Assembler::BuildList(const Value& shapes, const Setting& setting) {
    constexpr int DeepestScope = 100;
    // A part that contains itself opens scopes without end; the limit reports it before the stack
    // runs out.
    if (shapes.Names().Depth() > DeepestScope)
        shapes.Fail("this part contains itself");
    Faces faces;
    unsigned ordinal = 0;
    for (const Value& item : shapes.List()) {
        const auto seed = item.Find("seed");
        // Without a `seed` the entry's position in the list serves, and it counts entries that are
        // later skipped too. Leaving out a detail therefore does not change the random numbers of
        // those after it.
        Scope scope(item.Names(), seed ? unsigned(seed->Integer(0, 1'000'000)) : ordinal);
        Append(faces, BuildEntry(item.In(scope), setting));
        ++ordinal;
    }
    return faces;
}

Faces Assembler::BuildEntry(const Value& entry, const Setting& outer) {
    entry.AllowOnly(fmt::format("{} {}", OwnKeys(entry), CommonKeys));

    const std::optional<std::vector<Copy>> repeats = Repeats(entry);
    const std::vector<Copy> copies = repeats.value_or(std::vector<Copy>(1));
    const size_t firstMark = _marks.size();
    Faces faces;
    for (size_t i = 0; i < copies.size(); ++i) {
        Scope scope(entry.Names(), unsigned(i));
        // An entry that does not repeat leaves `i` alone, so inside a repeated group it still sees
        // the group's.
        if (repeats) {
            scope.Set("i", float(i));
            for (const int axis : {0, 1, 2})
                scope.Set(std::string{'i', char('x' + axis)}, float(copies[i].Cell[axis]));
        }
        const Value copy = entry.In(scope);
        // Set after the indices, so that an entry's values can be computed from `i`, and before
        // `if`, which may use both.
        scope.SetAll(copy.Find("values"));
        if (copy.Number("if", 1) == 0 || (copy.Flag("detail") && scope.IsLow()))
            continue;

        const Placement own{{}, Turn(copy.Vector3("turn", {})), copy.Vector3("scale", glm::vec3(1))};
        // A zero scale could not be undone, and mirroring inside a group inverts the group's
        // transform.
        if (own.Scale.x * own.Scale.y * own.Scale.z == 0)
            copy.Get("scale").Fail("a scale must not be zero");
        Setting setting = outer;
        // Read from right to left: the copy is turned and scaled about its own origin, then put in
        // its place in the repeat, then moved by `at`. Its own scale thus does not stretch the
        // steps between copies.
        setting.ToModel =
            glm::translate(outer.ToModel, copy.Vector3("at", {})) * copies[i].Place.Matrix() * own.Matrix();
        Append(faces, BuildCopy(copy, setting));
    }
    // Done once after all copies and in the outer frame, so a whole row is reflected, including
    // its offset.
    if (const auto axes = entry.Find("mirror"))
        Mirror(faces, firstMark, *axes, outer.ToModel);
    return faces;
}

// The setting is passed by value: changes reach this entry and what it contains, not its
// neighbours.
Faces Assembler::BuildCopy(const Value& entry, Setting setting) {
    if (const auto colour = entry.Find("colour"))
        setting.Colour = colour->Colour();
    setting.Glows = entry.Number("glow", setting.Glows) != 0;
    setting.Blend = entry.Number("blend", setting.Blend);
    if (const auto names = entry.Find("bone")) {
        setting.Bones.clear();
        for (const Value& name : names->OneOrMany()) {
            const int bone = _skeleton.FindNode(name.Word());
            // The skeleton's nodes may go on after its bones, and a shape cannot follow those.
            if (bone < 0 || bone >= _skeleton.BoneCount)
                name.Fail(fmt::format("there is no bone named '{}'", name.Word()));
            setting.Bones.push_back(bone);
        }
        if (setting.Bones.size() > 4)
            names->Fail("a shape follows four bones at most");
    }

    if (const auto group = entry.Find("group"))
        return BuildList(*group, setting);
    if (entry.Find("part"))
        return BuildPart(entry, setting);
    if (const auto mark = ReadMark(entry, setting.ToModel, setting.Colour)) {
        _marks.push_back(*mark);
        return {};
    }

    Faces faces = BuildShape(entry, setting.Colour);
    // Must come before skinning, which compares the corners with joints in model space.
    Transform(faces, setting.ToModel);
    for (Face& face : faces)
        face.Glows = setting.Glows;
    Skin(faces, setting);
    return faces;
}

Faces Assembler::BuildPart(const Value& entry, const Setting& setting) {
    const Value name = entry.Get("part");
    const Node* text = _recipe.Parts.Find(name.Word());
    if (!text)
        name.Fail(fmt::format("there is no part named '{}'", name.Word()));
    Scope scope(entry.Names(), 0);
    const Value part(*text, scope);
    if (part.IsMap())
        part.AllowOnly("values shapes");
    scope.SetAll(part.Find("values"));
    // Set after the part's own values, so `with` overrides them. It is read in the caller's scope:
    // `{w: w * 2}` doubles the caller's w.
    scope.SetAll(entry.Find("with"));
    return BuildList(part.IsMap() ? part.Get("shapes") : part, setting);
}

void Assembler::Mirror(Faces& faces, size_t firstMark, const Value& axes, const glm::mat4& toModel) {
    // Each axis doubles what is there so far, so xz makes four of everything.
    for (const char axis : axes.Word()) {
        if (axis < 'x' || axis > 'z')
            axes.Fail("x, y, z or several of them, such as xz, are expected");
        glm::vec3 flip(1);
        flip[axis - 'x'] = -1;
        // Goes into the entry's outer frame, flips there and comes back, so the mirror plane moves
        // and turns with the group.
        const glm::mat4 reflection = glm::scale(toModel, flip) * glm::inverse(toModel);
        // The end is fixed beforehand because the loop appends to the list it walks.
        for (size_t i = firstMark, end = _marks.size(); i < end; ++i) {
            _marks.push_back(_marks[i]);
            _marks.back().Frame = reflection * _marks[i].Frame;
        }
        // A face at x = 0.2 whose twin is at -0.2 changes to the opposite bones; a twin at 0.15 of
        // a face at 0.25 keeps its own.
        Faces twins = faces;
        Transform(twins, reflection);
        // A pair of knobs on one arm stays on that arm: only what crosses to the other side changes bones.
        for (size_t i = 0; i < twins.size(); ++i)
            if (axis == 'x' && std::abs(twins[i].Centre().x + faces[i].Centre().x) < 1e-4f)
                for (Corner& corner : twins[i].Corners)
                    for (int slot = 0; slot < 4; ++slot)
                        if (corner.Weights[slot] > 0)
                            corner.Bones[slot] = _skeleton.Opposite(corner.Bones[slot]);
        Append(faces, std::move(twins));
    }
}

void Assembler::Skin(Faces& faces, const Setting& setting) const {
    const std::vector<Placement> rest = _skeleton.RestPose();
    std::vector<glm::vec3> joints;
    for (const int bone : setting.Bones)
        joints.emplace_back(_skeleton.ToModel(bone, rest)[3]);

    for (Face& face : faces)
        for (Corner& corner : face.Corners) {
            // The weight is handed along the chain: each bone keeps what it does not pass to the
            // next, and the last passes on nothing, so the weights add up to 1.
            float remaining = 1;
            for (int link = 0; link < int(joints.size()); ++link) {
                float passedOn = 0;
                // Two joints in one place have no direction between them, and normalising it would
                // divide by zero.
                if (link + 1 < int(joints.size()) && joints[link + 1] != joints[link]) {
                    const glm::vec3 along = glm::normalize(joints[link + 1] - joints[link]);
                    // A blend of 0 would give `smoothstep` two equal edges, for which it is
                    // undefined.
                    const float blend = std::max(setting.Blend, 1e-4f);
                    // With a blend of 0.06, a corner 0.03 before the next joint passes on about
                    // 0.16, and one right at the joint passes on half.
                    passedOn = glm::smoothstep(-blend, blend, glm::dot(corner.Position - joints[link + 1], along));
                }
                corner.Weights[link] = remaining * (1 - passedOn);
                corner.Bones[link] = corner.Weights[link] > 0 ? setting.Bones[link] : 0;
                remaining *= passedOn;
            }
        }
}

} // namespace bake

/*
 * Turns one entry of a recipe into painted faces. The entry's key picks a row of a table, whose
 * builder reads the options and makes the solid in its own coordinates, standing along y or
 * looking along z. BuildShape then shapes it further, turns it to its axis, drops the omitted
 * faces and sets normals, picture coordinates and colours. The order matters: roughening makes new
 * faces, and omitting and painting go by the model's directions.
 */
#include "bake/model/shape.h"

#include "bake/model/block_letters.h"
#include "bake/model/solids.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace bake {
namespace {

constexpr int MostSides = 128;
constexpr float SmoothCrease = 65; ///< Degrees.

/// In the low-poly variant, narrower bevels than this are left off.
constexpr float LeastLowBevel = 0.04f;

// A count that is given must lie from `least` to MostSides. The low-poly variant halves it,
// rounding up, but stops at `leastWhenLow` and never adds any: 20 sides become 10, 8 become 6, and
// 4 stay 4.
int Count(const Value& entry, std::string_view key, int usual, int least, int leastWhenLow) {
    const std::optional<Value> given = entry.Find(key);
    const int count = given ? given->Integer(least, MostSides) : usual;
    return entry.Names().IsLow() ? std::min(count, std::max(leastWhenLow, (count + 1) / 2)) : count;
}

int Sides(const Value& entry, int usual) {
    return Count(entry, "sides", usual, 3, 6);
}

int Steps(const Value& entry) {
    return Count(entry, "steps", 1, 1, 1);
}

float Bevel(const Value& entry) {
    const float bevel = std::max(entry.Number("bevel", 0), 0.f);
    return entry.Names().IsLow() && bevel < LeastLowBevel ? 0 : bevel;
}

glm::vec2 Vector2(const Value& entry, std::string_view key, glm::vec2 otherwise) {
    const std::optional<Value> found = entry.Find(key);
    return found ? found->Vector2() : otherwise;
}

solids::Outline ReadOutline(const Value& points, size_t least) {
    solids::Outline outline;
    for (const Value& point : points.List(least))
        outline.push_back(point.Vector2());
    return outline;
}

glm::vec3 ReadDirection(const Value& value) {
    const std::string word = value.Word();
    // An empty word fails on its length, before `back` is called on it.
    if (word.size() != (word.starts_with('-') ? 2 : 1) || word.back() < 'x' || word.back() > 'z')
        value.Fail("x, y, z, -x, -y or -z is expected");
    glm::vec3 direction(0);
    direction[word.back() - 'x'] = word.starts_with('-') ? -1 : 1;
    return direction;
}

/// The size of a box or ball is given along the model's axes, whichever way it is then turned.
glm::vec3 StandingSize(const Value& entry, const Value& value) {
    // The sides are swapped to suit the turn to come: on axis x, a size of (4, 1, 2) is built as
    // (1, 4, 2), and AxisBasis then lays the solid's y along x.
    const glm::vec3 size = value.Vector3();
    const std::optional<Value> given = entry.Find("axis");
    const glm::vec3 axis = given ? ReadDirection(*given) : glm::vec3(0, 1, 0);
    return axis.x != 0 ? glm::vec3(size.y, size.x, size.z) : axis.z != 0 ? glm::vec3(size.x, size.z, size.y) : size;
}

Faces Box(const Value& entry, const Value& size) {
    return solids::Box(StandingSize(entry, size), Bevel(entry), Steps(entry));
}

Faces Ball(const Value& entry, const Value& size) {
    return solids::Ball(StandingSize(entry, size), Sides(entry, 8), Count(entry, "rings", 5, 1, 3),
                        entry.Number("square", 0), glm::clamp(Vector2(entry, "slice", {-1, 1}), -1.f, 1.f));
}

Faces Cylinder(const Value& entry, const Value& size) {
    return solids::Cylinder(size.Vector2().x, size.Vector2().y, Bevel(entry), Sides(entry, 8));
}

Faces Torus(const Value& entry, const Value& size) {
    return solids::Torus(size.Vector2().x, size.Vector2().y, Sides(entry, 12), Count(entry, "rings", 4, 3, 4),
                         entry.Number("arc", 360));
}

Faces Lathe(const Value& entry, const Value& profile) {
    return solids::Lathe(ReadOutline(profile, 2), Sides(entry, 8), entry.Number("arc", 360));
}

Faces Loft(const Value& entry, const Value& list) {
    std::vector<solids::Section> sections;
    for (const Value& item : list.List(2)) {
        // An item is a height and two sizes, then perhaps an x and a z, which are 0 when left out:
        // [2, 1, 0.5] gives the point (0, 2, 0) and the pair (1, 0.5).
        std::vector<float> numbers = item.Numbers(3, 5);
        numbers.resize(5);
        sections.push_back({{numbers[3], numbers[0], numbers[4]}, {numbers[1], numbers[2]}});
    }
    return solids::Loft(sections, std::clamp(entry.Number("corner", 0), 0.f, 1.f), Steps(entry));
}

/// A smooth curve through the points, with `steps` stretches for each of theirs.
std::vector<glm::vec4> Curved(const std::vector<glm::vec4>& points, int steps) {
    // A Catmull-Rom spline: the stretch from b to c also heeds the neighbours a and d, and at
    // either end the end point stands in for the missing one. The fourth component, a tube's
    // width, is smoothed alike. Three points at 4 steps give 2 * 4 + 1 = 9; at 1 step the points
    // come back unchanged.
    std::vector<glm::vec4> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec4 a = points[std::max<size_t>(i, 1) - 1], b = points[i];
        const glm::vec4 c = points[i + 1], d = points[std::min(i + 2, points.size() - 1)];
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Faces Tube(const Value& entry, const Value& list) {
    const std::vector<Value> items = list.List(2);
    const Value width = entry.Get("width");
    const std::vector<float> given =
        width.IsList() ? width.Numbers(items.size(), items.size()) : std::vector(items.size(), width.Number());
    std::vector<glm::vec4> points;
    for (size_t i = 0; i < items.size(); ++i) {
        points.emplace_back(items[i].Vector3(), given[i]);
        // Two equal points in a row would leave a stretch without a direction.
        if (i > 0 && glm::vec3(points[i]) == glm::vec3(points[i - 1]))
            items[i].Fail("this point is the same as the one before");
    }

    const int steps = Steps(entry);
    std::vector<glm::vec3> path;
    std::vector<float> widths;
    for (const glm::vec4& point : Curved(points, steps)) {
        path.emplace_back(point);
        widths.push_back(point.w);
    }
    Faces faces = solids::Tube(path, widths, Sides(entry, 6));
    // The path has `steps` stretches for each one given, so dividing leads back to those: at 4
    // steps, bands 0 to 3 become 0 and 4 to 7 become 1.
    for (Face& face : faces)
        face.Band /= steps;
    return faces;
}

Faces Extrude(const Value& entry, const Value& outline) {
    return solids::Extrude(ReadOutline(outline, 3), entry.Get("depth").Number(), Bevel(entry));
}

Faces Plate(const Value&, const Value& shape) {
    // A list of lists is an outline. Anything else is a size centred on the origin: [4, 2] runs
    // from (-2, -1) to (2, 1).
    if (shape.IsList() && shape.List(1)[0].IsList())
        return solids::Plate(ReadOutline(shape, 3));
    const glm::vec2 half = shape.Vector2() / 2.f;
    return solids::Plate({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

Faces Disc(const Value& entry, const Value& size) {
    return solids::Plate(solids::Ellipse(size.Vector2(), Sides(entry, 8)));
}

Faces Pixels(const Value& entry, const Value& list) {
    std::vector<std::string> rows;
    for (const Value& row : list.List(1))
        rows.push_back(row.Word());
    return solids::Pixels(rows, entry.Get("cell").Number(), entry.Number("depth", 0));
}

Faces Text(const Value& entry, const Value& text) {
    // Dividing by the rows makes `height` that of a whole letter rather than of one cell.
    return solids::Pixels(BlockLetters(text.Word()), entry.Get("height").Number() / BlockLetterRows,
                          entry.Number("depth", 0));
}

/// How a solid is turned to its `axis`.
enum class Stance {
    Standing, ///< Its y runs along the axis.
    Outline,  ///< It looks along the axis, and its points are the two other coordinates.
    Picture,  ///< It looks along the axis, and reads from left to right for whoever looks back at it.
};

// A row of the table. `Name` is the key that picks the kind and also holds its main value; `Keys`
// are the options it allows beside the common ones that ShapeKeys adds.
struct Kind {
    std::string_view Name;
    std::string_view Keys;
    Stance Turning;
    Faces (*Build)(const Value& entry, const Value& main);
};

// The order counts when an entry names two kinds: KindOf takes the first row that it finds, and
// the other name is then not among the entry's ShapeKeys.
constexpr Kind Kinds[] = {
    {"box", "bevel steps taper shift", Stance::Standing, Box},
    {"ball", "sides rings square slice taper shift bands", Stance::Standing, Ball},
    {"cylinder", "sides bevel taper shift", Stance::Standing, Cylinder},
    {"torus", "sides rings arc", Stance::Standing, Torus},
    {"lathe", "sides arc bands", Stance::Standing, Lathe},
    {"loft", "corner steps bands", Stance::Standing, Loft},
    {"tube", "width sides steps bands", Stance::Standing, Tube},
    {"extrude", "depth bevel", Stance::Outline, Extrude},
    {"plate", "", Stance::Outline, Plate},
    {"disc", "sides", Stance::Outline, Disc},
    {"pixels", "cell depth inks", Stance::Picture, Pixels},
    {"text", "height depth", Stance::Picture, Text},
};

const Kind& KindOf(const Value& entry) {
    std::string names;
    for (const Kind& kind : Kinds) {
        if (entry.Find(kind.Name))
            return kind;
        names += fmt::format("{}, ", kind.Name);
    }
    entry.Fail(fmt::format("one of {}group or part is expected", names));
}

// The columns are where the solid's own x, y and z go, and `up` is never parallel to the axis. The
// result may be a reflection: standing along x gives Y, X, Z, whose determinant is -1.
glm::mat3 AxisBasis(Stance stance, glm::vec3 axis) {
    constexpr glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    const glm::vec3 up = axis.y != 0 ? Z : Y;
    switch (stance) {
    case Stance::Standing: return axis.x != 0 ? glm::mat3(Y, axis, Z) : glm::mat3(X, axis, axis.y != 0 ? Z : Y);
    case Stance::Outline: return {axis.x != 0 ? Z : X, up, axis};
    case Stance::Picture: return {glm::cross(axis, up), up, axis};
    }
    return {};
}

/// Moves each point by an amount that depends on where it is, so that faces which meet still do.
void Roughen(Faces& faces, float amount, float seed) {
    // Works on triangles, since the moved corners of a larger face need not lie in one plane. Only
    // band and bevel are handed on, so normals, picture coordinates and colours have to be set
    // afterwards.
    Faces rough;
    for (const Face& face : faces)
        for (const std::array<int, 3> triangle : face.Triangles()) {
            std::vector<glm::vec3> points;
            for (const int corner : triangle) {
                const glm::vec3 point = face.Corners[corner].Position;
                // Rounding to steps of 1/500 absorbs small differences between corners that should
                // meet, so they get the same phase and the same shift. The sine keeps each
                // coordinate within `amount` of where it was.
                const float phase =
                    glm::dot(glm::round(point * 500.f), glm::vec3(0.7193f, 1.3717f, 2.1139f)) + seed * 99;
                points.push_back(point + amount * glm::sin(phase * glm::vec3(1, 1.618f, 2.414f)));
            }
            AddFace(rough, points, face.Band, face.IsBevel);
        }
    faces = std::move(rough);
}

void Omit(Faces& faces, const Value& directions) {
    // The cosine of about 26 degrees, which is how far a face may lean from the direction and
    // still be omitted.
    constexpr float Squarely = 0.9f;
    for (const Value& word : directions.OneOrMany()) {
        const glm::vec3 direction = ReadDirection(word);
        std::erase_if(faces, [&](const Face& face) { return glm::dot(face.Normal(), direction) > Squarely; });
    }
}

// Each choice of colour overrides the one before: the entry's own, the band's, the ink's, then
// `top` for faces that look upwards. Bands wrap round, so with three colours band 4 takes the
// second. Fading and varying are applied to the result.
void Paint(Faces& faces, const Value& entry, glm::vec3 colour) {
    constexpr float Upwards = 0.6f;
    const std::optional<Value> bands = entry.Find("bands"), inks = entry.Find("inks");
    const std::optional<Value> top = entry.Find("top"), fade = entry.Find("fade");
    const std::vector<Value> bandColours = bands ? bands->List(1) : std::vector<Value>();
    const float vary = entry.Number("vary", 0);
    const Bounds bounds = BoundsOf(faces);

    for (Face& face : faces) {
        glm::vec3 own = bands ? bandColours[face.Band % bandColours.size()].Colour() : colour;
        // Here the band is read as a character code, so inks are keyed by single characters. A
        // character without an ink keeps its colour.
        if (const auto ink = inks ? inks->Find(std::string(1, char(face.Band))) : std::nullopt)
            own = ink->Colour();
        if (top && face.Normal().y > Upwards)
            own = top->Colour();
        // One draw for each face, and none when nothing varies: 0.2 gives a brightness from 0.8 up
        // to 1.2.
        const float brightness = vary > 0 ? 1 + vary * (entry.Names().Random() * 2 - 1) : 1;
        for (Corner& corner : face.Corners) {
            // From 0 at the shape's lowest point to 1 at its highest. The least height keeps a
            // flat shape from dividing by zero.
            const float rise = (corner.Position.y - bounds.Min.y) / std::max(bounds.Max.y - bounds.Min.y, 1e-6f);
            corner.Colour = glm::clamp((fade ? glm::mix(own, fade->Colour(), rise) : own) * brightness, 0.f, 1.f);
        }
    }
}

} // namespace

std::string ShapeKeys(const Value& entry) {
    const Kind& kind = KindOf(entry);
    return fmt::format("{} {} axis base omit smooth rough top fade vary uv", kind.Name, kind.Keys);
}

void MapPicture(Faces& faces, const Value& direction) {
    // The basis has axes of length 1 at right angles, so its transpose is its inverse.
    const glm::mat3 toPicture = glm::transpose(AxisBasis(Stance::Picture, ReadDirection(direction)));
    const Bounds bounds = BoundsOf(faces);
    const glm::vec3 size = glm::max(bounds.Max - bounds.Min, 1e-6f);
    for (Face& face : faces)
        for (Corner& corner : face.Corners) {
            // The bounds fill the whole picture whatever their proportions, with v at 0 on top.
            // For direction z the picture's x runs along -x, so the corner of least x gets u = 1.
            const glm::vec3 place = toPicture * ((corner.Position - bounds.Min) / size - 0.5f);
            corner.Uv = {0.5f + place.x, 0.5f - place.y};
        }
}

Faces BuildShape(const Value& entry, glm::vec3 colour) {
    const Kind& kind = KindOf(entry);
    const Value main = entry.Get(kind.Name);
    const std::optional<Value> axis = entry.Find("axis");
    const bool stands = kind.Turning == Stance::Standing;
    // Without an axis, standing solids keep their y and the others look along z.
    const glm::mat3 basis = AxisBasis(kind.Turning, axis ? ReadDirection(*axis) : glm::vec3(0, stands, !stands));

    Faces faces = kind.Build(entry, main);
    if (faces.empty())
        main.Fail("this shape has no size");
    solids::Taper(faces, Vector2(entry, "taper", glm::vec2(1)), Vector2(entry, "shift", glm::vec2(0)));
    if (const float rough = entry.Number("rough", 0); rough > 0)
        Roughen(faces, rough, entry.Names().Random());
    // Comes after roughening, so that the lowest moved point lies at 0, and before the turn, so
    // that a solid standing along x starts at x = 0.
    if (entry.Flag("base"))
        Transform(faces, glm::translate(glm::mat4(1), {0, -BoundsOf(faces).Min.y, 0}));
    Transform(faces, basis);

    if (const auto omitted = entry.Find("omit"))
        Omit(faces, *omitted);
    if (entry.Flag("smooth"))
        SetSmoothNormals(faces, SmoothCrease);
    else
        SetFlatNormals(faces);
    if (const auto direction = entry.Find("uv"))
        MapPicture(faces, *direction);
    Paint(faces, entry, colour);
    return faces;
}

} // namespace bake

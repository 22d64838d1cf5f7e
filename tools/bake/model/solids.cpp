/*
 * Builds meshes by stacking rings of points and joining neighbouring rings with four-cornered
 * faces. Box, Lathe, Loft, Tube and Extrude work out rings for Walls or Closed; Cylinder, Torus
 * and Ball pass a profile to Lathe, and Pixels passes blocks to Extrude or Plate. Rings must turn
 * counter-clockwise about the direction in which they are stacked, or the faces point inwards. A
 * face's band is the gap between rings that it came from, and later steps use it to tell walls
 * from bevels.
 */
#include "bake/model/solids.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace bake::solids {
namespace {

/// Runs from +z towards +x when the rings rise along y.
using Ring = std::vector<glm::vec3>;

// Point i of one ring is joined to point i of the next, so all rings need the same number of
// points. Without `wraps` the last point is not joined back to the first.
Faces Walls(const std::vector<Ring>& rings, bool wraps = true) {
    Faces faces;
    for (size_t band = 0; band + 1 < rings.size(); ++band) {
        const Ring& low = rings[band];
        const Ring& high = rings[band + 1];
        for (size_t i = 0; i < low.size() - (wraps ? 0 : 1); ++i) {
            const size_t next = (i + 1) % low.size();
            AddFace(faces, {low[i], low[next], high[next], high[i]}, int(band));
        }
    }
    return faces;
}

// The first ring is reversed so that its cap faces away from the solid. Each cap takes the band of
// the wall beside it: four rings give walls 0, 1 and 2, and caps 0 and 2.
Faces Closed(const std::vector<Ring>& rings) {
    Faces faces = Walls(rings);
    AddFace(faces, {rings.front().rbegin(), rings.front().rend()}, 0);
    AddFace(faces, rings.back(), int(rings.size()) - 2);
    return faces;
}

// Gives 4 * (steps + 1) points whatever the radius, so rings with different radii still match in
// Walls. For size (4, 2), radius 0.5 and one step, the first corner is (1.5, 1) and (2, 0.5) in x
// and z.
Ring RoundedRectangle(glm::vec3 centre, glm::vec2 size, glm::vec2 radius, int steps) {
    Ring ring;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const glm::vec2 side(quarter < 2 ? 1 : -1, quarter == 0 || quarter == 3 ? 1 : -1);
        for (int step = 0; step <= steps; ++step) {
            const float angle = glm::half_pi<float>() * (float(quarter) + float(step) / float(steps));
            const glm::vec2 point = side * (size / 2.f - radius) + radius * glm::vec2(std::sin(angle), std::cos(angle));
            ring.push_back(centre + glm::vec3(point.x, 0, point.y));
        }
    }
    return ring;
}

// The shoelace sum, which is positive when the outline runs counter-clockwise with x to the right
// and y up.
float SignedArea(const Outline& outline) {
    float sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 next = outline[(i + 1) % outline.size()];
        sum += outline[i].x * next.y - next.x * outline[i].y;
    }
    return sum / 2;
}

// Repeated points have to go, the closing one included, because Inset normalises every edge and an
// edge without length has no direction.
void WindTowardsZ(Outline& outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);
}

// A positive distance moves the edges to their left, which is inwards on a counter-clockwise
// outline. Between edges (1, 0) and (0, 1) the mitre is (-1, 1), so both move by the full
// distance. The limit on the divisor keeps a very sharp corner from shooting far away.
Ring Inset(const Outline& outline, float distance, float z) {
    constexpr float SharpestMitre = 0.4f;
    Ring ring;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 in = glm::normalize(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const glm::vec2 out = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        const glm::vec2 mitre = glm::vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), SharpestMitre);
        ring.emplace_back(outline[i] + mitre * distance, z);
    }
    return ring;
}

bool IsInk(char cell) {
    return cell != ' ' && cell != '.';
}

/// Blanks the largest block of one ink that starts at the cell, across first, and answers its size in cells.
glm::ivec2 TakeBlock(std::vector<std::string>& rows, size_t row, size_t column) {
    const size_t width = std::min(rows[row].find_first_not_of(rows[row][column], column), rows[row].size()) - column;
    // This has to be a copy, because the loop blanks the first row before it compares the next.
    // "aab" above "aac" gives a block of 2 by 2.
    const std::string run = rows[row].substr(column, width);
    size_t height = 0;
    while (row + height < rows.size() && rows[row + height].size() > column &&
           rows[row + height].compare(column, width, run) == 0)
        rows[row + height++].replace(column, width, width, ' ');
    return {width, height};
}

} // namespace

Faces Box(glm::vec3 size, float bevel, int steps) {
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    std::vector<Ring> rings;
    // The lower half sweeps from 0 to 90 degrees and the upper from 90 to 180. Height 2, bevel
    // 0.25 and one step put the rings at y -1, -0.75, 0.75 and 1, the outer two drawn in by the
    // bevel.
    for (const int half : {0, 1})
        for (int step = 0; step <= steps; ++step) {
            const float angle = glm::half_pi<float>() * (float(half) + float(step) / float(steps));
            const float radius = bevel * std::abs(std::sin(angle));
            const float y = (half ? 1.f : -1.f) * (size.y / 2 - bevel) - bevel * std::cos(angle);
            rings.push_back(RoundedRectangle({0, y, 0}, glm::vec2(size.x, size.z) - 2 * (bevel - radius),
                                             glm::vec2(radius), steps));
        }
    Faces faces = Closed(rings);
    for (Face& face : faces) {
        const glm::vec3 normal = glm::abs(face.Normal());
        // Only a chamfer is marked. A face within about 8 degrees of an axis counts as a flat side
        // instead.
        face.IsBevel = steps == 1 && std::max({normal.x, normal.y, normal.z}) < 0.99f;
    }
    return faces;
}

Faces Lathe(Outline profile, int sides, float arc) {
    const bool isLoop = glm::distance(profile.front(), profile.back()) < 1e-5f;
    const bool isWhole = arc >= 360;
    Outline section = profile;
    // An open profile is closed along the axis to find out which way it turns. One that runs
    // clockwise is reversed below, so that the outer walls face outwards.
    if (!isLoop) {
        section.emplace_back(0, profile.back().y);
        section.emplace_back(0, profile.front().y);
    }
    const bool isReversed = SignedArea(section) < 0;
    if (isReversed) {
        std::ranges::reverse(profile);
        std::ranges::reverse(section);
    }

    // A whole turn starts half a side in, so a flat side faces +z: four sides have their edges at
    // 45, 135, 225 and 315 degrees. A part turn is centred instead: 90 degrees in three sides
    // gives -45, -15, 15 and 45.
    const auto spun = [&](glm::vec2 point, int side) {
        const float angle = glm::radians(isWhole ? 360 * (float(side) + 0.5f) / float(sides)
                                                 : arc * (float(side) / float(sides) - 0.5f));
        return glm::vec3(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
    };
    std::vector<Ring> rings;
    for (const glm::vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides + (isWhole ? 0 : 1); ++side)
            ring.push_back(spun(point, side));
        // The point on the axis makes each ring a wedge, so Closed builds the two cut sides as
        // well. A loop gets its cut ends as separate faces below.
        if (!isWhole && !isLoop)
            ring.emplace_back(0, point.y, 0);
    }
    Faces faces = isLoop ? Walls(rings, isWhole) : Closed(rings);
    if (isLoop && !isWhole) {
        Ring start, end;
        for (const glm::vec2& point : section) {
            start.push_back(spun(point, 0));
            end.insert(end.begin(), spun(point, sides));
        }
        AddFace(faces, start);
        AddFace(faces, end);
    }
    // Bands follow the profile as the caller gave it: with four points, 0 and 2 change places.
    if (isReversed)
        for (Face& face : faces)
            face.Band = int(profile.size()) - 2 - face.Band;
    return faces;
}

Faces Cylinder(float diameter, float height, float bevel, int sides) {
    const float radius = diameter / 2;
    const float top = height / 2;
    bevel = std::min({bevel, radius, top});
    Faces faces =
        Lathe({{radius - bevel, -top}, {radius, bevel - top}, {radius, top - bevel}, {radius - bevel, top}}, sides);
    // The caps share bands 0 and 2 with the bevels, so only the direction of the normal tells them
    // apart.
    for (Face& face : faces)
        face.IsBevel = face.Band != 1 && std::abs(face.Normal().y) < 0.99f;
    return faces;
}

Faces Torus(float diameter, float thickness, int sides, int rings, float arc) {
    Outline profile = Ellipse(glm::vec2(thickness), rings);
    // The diameter runs between the middles of the tube: 2 with a thickness of 0.5 reaches about
    // 2.5 across.
    for (glm::vec2& point : profile)
        point.x += diameter / 2;
    profile.push_back(profile.front());
    return Lathe(profile, sides, arc);
}

Faces Ball(glm::vec3 size, int sides, int rings, float squareness, glm::vec2 slice) {
    Outline profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float latitude = glm::mix(std::asin(slice.x), std::asin(slice.y), float(ring) / float(rings));
        profile.emplace_back(std::max(std::cos(latitude), 0.f), std::sin(latitude));
    }
    Faces faces = Lathe(profile, sides);
    // The exponent is 2 for a sphere, 4 at squareness 0.5 and at most 20. Dividing by the norm
    // with that exponent moves each point straight out from the centre.
    const float power = 2 / (1 - std::min(squareness, 0.9f));
    for (Face& face : faces)
        for (Corner& corner : face.Corners) {
            const glm::vec3 powers = glm::pow(glm::abs(corner.Position), glm::vec3(power));
            corner.Position *= size / 2.f / std::pow(powers.x + powers.y + powers.z, 1 / power);
        }
    return faces;
}

Faces Loft(std::vector<Section> sections, float corner, int steps) {
    // Rings have to rise for the walls to face outwards, but the bands still follow the caller's
    // order.
    const bool isReversed = sections.front().Centre.y > sections.back().Centre.y;
    if (isReversed)
        std::ranges::reverse(sections);
    std::vector<Ring> rings;
    for (const Section& section : sections)
        rings.push_back(RoundedRectangle(section.Centre, section.Size, section.Size / 2.f * corner, steps));
    Faces faces = Closed(rings);
    if (isReversed)
        for (Face& face : faces)
            face.Band = int(sections.size()) - 2 - face.Band;
    return faces;
}

// Needs at least two points, no two neighbours equal, and a width for each point.
Faces Tube(const std::vector<glm::vec3>& path, const std::vector<float>& widths, int sides) {
    constexpr float SharpestMitre = 0.5f;
    std::vector<Ring> rings;
    glm::vec3 front = std::abs(glm::normalize(path[1] - path[0]).z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        const size_t before = std::max<size_t>(i, 1);
        const size_t after = std::min(i + 1, path.size() - 1);
        const glm::vec3 in = glm::normalize(path[before] - path[before - 1]);
        const glm::vec3 out = glm::normalize(path[after] - path[after - 1]);
        // The factor keeps the sum from vanishing where the path turns straight back on itself.
        const glm::vec3 along = glm::normalize(in + out * 1.001f);
        // Each ring starts from the front of the one before, made square to the new direction, so
        // the tube does not twist between joints.
        front = glm::normalize(front - along * glm::dot(front, along));
        const glm::vec3 right = glm::cross(along, front);
        // A joint is cut on the slant, so it is stretched across the bend to keep the tube's width.
        const glm::vec3 bend = glm::length(out - in) > 1e-3f ? glm::normalize(out - in) : glm::vec3(0);
        // At a right-angled bend the dot product is 0.707, which makes the ring 1.41 times as wide
        // across the bend. The limit stops this at twice the width.
        const float stretch = 1 / std::max(glm::dot(along, in), SharpestMitre) - 1;
        Ring& ring = rings.emplace_back();
        for (const glm::vec2& point : Ellipse(glm::vec2(widths[i]), sides)) {
            const glm::vec3 offset = front * point.x + right * point.y;
            ring.push_back(path[i] + offset + bend * glm::dot(offset, bend) * stretch);
        }
    }
    return Closed(rings);
}

Faces Extrude(Outline outline, float depth, float bevel) {
    WindTowardsZ(outline);
    const float front = depth / 2;
    bevel = std::min(bevel, front);
    // The rings run from back to front, so band 1 is the straight side, and 0 and 2 hold the
    // bevels and caps.
    Faces faces = Closed({Inset(outline, bevel, -front), Inset(outline, 0, bevel - front),
                          Inset(outline, 0, front - bevel), Inset(outline, bevel, front)});
    for (Face& face : faces)
        face.IsBevel = face.Band != 1 && std::abs(face.Normal().z) < 0.99f;
    return faces;
}

Faces Plate(Outline outline) {
    WindTowardsZ(outline);
    Faces faces;
    AddFace(faces, Inset(outline, 0, 0));
    return faces;
}

Faces Pixels(const std::vector<std::string>& rows, float cell, float depth) {
    size_t columns = 0;
    for (const std::string& row : rows)
        columns = std::max(columns, row.size());

    Faces faces;
    std::vector<std::string> left = rows;
    for (size_t row = 0; row < left.size(); ++row)
        for (size_t column = 0; column < left[row].size(); ++column) {
            const char ink = left[row][column];
            if (!IsInk(ink))
                continue;
            const glm::vec2 size = glm::vec2(TakeBlock(left, row, column)) * cell;
            // The top left corner of the block, with the picture centred by its widest row. In 3
            // columns and 2 rows of cell size 1, the first cell starts at (-1.5, 1).
            const glm::vec2 at(cell * (float(column) - float(columns) / 2),
                               cell * (float(rows.size()) / 2 - float(row)));
            const Outline block{at, {at.x, at.y - size.y}, {at.x + size.x, at.y - size.y}, {at.x + size.x, at.y}};
            for (Face& face : depth > 0 ? Extrude(block, depth, 0) : Plate(block)) {
                // Replaces the band from Extrude. The cast keeps characters above 127 from
                // becoming negative.
                face.Band = static_cast<unsigned char>(ink);
                faces.push_back(std::move(face));
            }
        }
    return faces;
}

// Runs counter-clockwise, starting half a side in, so four sides make an upright rectangle whose
// corners lie on the ellipse.
Outline Ellipse(glm::vec2 size, int sides) {
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        const float angle = glm::two_pi<float>() * (float(side) + 0.5f) / float(sides);
        outline.push_back(size / 2.f * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

// The effect grows evenly from nothing at the bottom. With scale 0.5 and shift 1, a point at x = 2
// halfway up goes to 2 * 0.75 + 0.5 = 2. Faces are rebuilt from their positions, band and bevel
// mark alone, so anything else set on them has to come afterwards.
void Taper(Faces& faces, glm::vec2 scale, glm::vec2 shift) {
    const Bounds bounds = BoundsOf(faces);
    if (bounds.Max.y <= bounds.Min.y || (scale == glm::vec2(1) && shift == glm::vec2(0)))
        return;
    Faces tapered;
    for (const Face& face : faces) {
        std::vector<glm::vec3> points;
        for (const Corner& corner : face.Corners) {
            const glm::vec3 point = corner.Position;
            const float rise = (point.y - bounds.Min.y) / (bounds.Max.y - bounds.Min.y);
            const glm::vec2 level = glm::vec2(point.x, point.z) * glm::mix(glm::vec2(1), scale, rise) + shift * rise;
            points.emplace_back(level.x, point.y, level.y);
        }
        AddFace(tapered, points, face.Band, face.IsBevel);
    }
    faces = std::move(tapered);
}

} // namespace bake::solids

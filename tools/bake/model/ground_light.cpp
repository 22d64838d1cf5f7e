/*
 * Draws a piece of scenery from above onto a grid of texels and keeps two layers for it: a shade
 * that multiplies and a lamplight that is added as a share. The constructor sizes the grid from
 * the faces' bounds first, since the indexing, covering and blurring depend on it, then lays down
 * shadows and after them the marks. ToPicture merges both layers into one picture, while
 * LamplightAt reads the lamps alone.
 */
#include "bake/model/ground_light.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>

namespace bake {
namespace {

constexpr float TexelsPerMetre = 12;
constexpr float GroundTop = 0.25f;
/// What hangs higher than this leaves the ground under it as bright as elsewhere.
constexpr float ContactHeight = 3;
constexpr int ContactBlur = 4; ///< Texels.
constexpr glm::vec3 ContactShade(0.5f, 0.52f, 0.62f);

// Twice the signed area of the triangle that the three points form. The sign tells on which side
// of the line the point lies, and zero means on it.
float Side(glm::vec2 from, glm::vec2 to, glm::vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// From about -1 to 1: broad patches with a finer grain on them.
float Mottle(glm::vec2 metres) {
    return glm::simplex(metres * 0.17f) * 0.6f + glm::simplex(metres * 0.8f) * 0.3f +
           glm::simplex(metres * 3.7f) * 0.25f;
}

} // namespace

// One corner at or above GroundTop is enough to rule a face out, so a wall that merely starts at
// the ground does not count.
bool IsGround(const Face& face) {
    return !face.Glows &&
           std::ranges::all_of(face.Corners, [](const Corner& corner) { return corner.Position.y < GroundTop; });
}

GroundLight::GroundLight(const Faces& faces, const std::vector<Mark>& marks, const Daylight& daylight)
    : _daylight(daylight) {
    const Bounds bounds = BoundsOf(faces);
    _corner = bounds.Min;
    // ToTexels measures from _corner, so that must be set by now. The extra one keeps the far edge
    // inside: scenery 10 metres wide gives 120 + 1 = 121 texels.
    _size = glm::ivec2(ToTexels(bounds.Max)) + 1;
    _shade.assign(Index(0, _size.y), glm::vec3(1));
    _lamplight.assign(_shade.size(), glm::vec3(0));
    // Must come before the pools, because it assigns the shade outright while a stain multiplies
    // what is already there.
    AddShadows(faces);
    for (const Mark& mark : marks)
        if (mark.Kind != MarkKind::Template)
            AddPool(mark);
}

glm::vec3 GroundLight::LamplightAt(glm::vec3 position) const {
    // A place outside the grid takes the lamplight of the nearest edge texel.
    const glm::ivec2 texel = glm::clamp(glm::ivec2(ToTexels(position)), glm::ivec2(0), _size - 1);
    return _lamplight[Index(texel.x, texel.y)];
}

Picture GroundLight::ToPicture() const {
    Picture picture{_size};
    for (int y = 0; y < _size.y; ++y)
        for (int x = 0; x < _size.x; ++x) {
            // With a Mottle of 0.05, noise of 1 gives 1.025 and noise of -1 gives 0.925, so the
            // ground is darkened more than it is brightened.
            const float mottle = 1 + _daylight.Mottle * (Mottle(glm::vec2(x, y) / TexelsPerMetre) - 0.5f);
            // At an Ambient of 0.5, a lamp that adds 0.6 brings open ground to 0.8. At an Ambient
            // of 1 the clamp below cuts off what a lamp adds in the open.
            const glm::vec3 light = _shade[Index(x, y)] * (1.f + _lamplight[Index(x, y)]) * mottle * _daylight.Ambient;
            picture.Pixels.emplace_back(glm::round(glm::clamp(light, 0.f, 1.f) * 255.f));
        }
    return picture;
}

glm::vec2 GroundLight::ToTexels(glm::vec3 position) const {
    return glm::vec2(position.x - _corner.x, position.z - _corner.z) * TexelsPerMetre;
}

void GroundLight::Cover(Mask& mask, const Face& face, glm::vec3 direction, float weight) const {
    // Slides a corner along the direction until its height is zero: from 2 metres up, along (0.5,
    // -1, 0), it lands 1 metre further in x. The direction's y must not be zero. Corners below the
    // ground stay where they are.
    const auto fall = [&](int corner) {
        const glm::vec3 position = face.Corners[corner].Position;
        return ToTexels(position - direction * (std::max(position.y, 0.f) / direction.y));
    };
    for (const auto [first, second, third] : face.Triangles()) {
        const glm::vec2 a = fall(first), b = fall(second), c = fall(third);
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), _size - 1);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const glm::vec2 point = glm::vec2(x, y) + 0.5f;
                // Inside, all three sides have the same sign, whichever way the triangle winds.
                // One that falls edge-on gives three zeros along its line, and the first test
                // below drops those. Keeping the larger weight stops overlapping faces from adding
                // up.
                const auto [least, most] = std::minmax({Side(a, b, point), Side(b, c, point), Side(c, a, point)});
                if (least != most && (least >= 0 || most <= 0))
                    mask[Index(x, y)] = std::max(mask[Index(x, y)], weight);
            }
    }
}

/// Twice each way with a box, which comes close to a bell.
void GroundLight::Blur(Mask& mask, int radius) const {
    // Each pass reads from a copy, or texels already averaged would leak into their neighbours'
    // sums. Past the border the edge texel is repeated, so the mask does not fade there.
    for (const glm::ivec2& step : {glm::ivec2(1, 0), {0, 1}, {1, 0}, {0, 1}}) {
        const Mask before = mask;
        for (int y = 0; y < _size.y; ++y)
            for (int x = 0; x < _size.x; ++x) {
                float sum = 0;
                for (int i = -radius; i <= radius; ++i)
                    sum += before[Index(std::clamp(x + step.x * i, 0, _size.x - 1),
                                        std::clamp(y + step.y * i, 0, _size.y - 1))];
                mask[Index(x, y)] = sum / float(2 * radius + 1);
            }
    }
}

void GroundLight::AddShadows(const Faces& faces) {
    Mask cast(_shade.size()), contact(_shade.size());
    for (const Face& face : faces)
        if (const float height = face.Centre().y; height > GroundTop) {
            Cover(cast, face, _daylight.Sun, 1);
            // Falls with height: 0.75 at 0.75 metres, 0.5 at 1.5. Above ContactHeight it is
            // negative, and the mask, which starts at zero, stays as it is.
            Cover(contact, face, {0, -1, 0}, std::min(1 - height / ContactHeight, 1.f));
        }
    // The underside of what stands darkens the ground where it meets it. Beneath something that lies low, such as a
    // plate or a plank, nothing stands, and it would only darken that thing itself.
    const Mask above = contact;
    // Tests against the copy, so that one low underside cannot count as the thing that stands
    // above another.
    for (const Face& face : faces) {
        const glm::vec3 centre = face.Centre();
        const glm::ivec2 texel = glm::clamp(glm::ivec2(ToTexels(centre)), glm::ivec2(0), _size - 1);
        if (face.Normal().y < -0.5f && centre.y > -GroundTop / 2 && centre.y <= GroundTop &&
            above[Index(texel.x, texel.y)] > 0) {
            Cover(cast, face, _daylight.Sun, 1);
            Cover(contact, face, {0, -1, 0}, 1);
        }
    }
    Blur(cast, 1);
    Blur(contact, ContactBlur);
    // The two shades multiply: full shadow and full contact together leave 0.62 * 0.5 = 0.31 of
    // the red.
    for (size_t i = 0; i < _shade.size(); ++i)
        _shade[i] = glm::mix(glm::vec3(1), _daylight.Shade, cast[i]) * glm::mix(glm::vec3(1), ContactShade, contact[i]);
}

void GroundLight::AddPool(const Mark& mark) {
    constexpr float Raggedness = 0.22f;
    const glm::vec2 centre = ToTexels(mark.Frame[3]);
    // Takes the unit circle to the pool's ellipse on the grid. The frame's axes span the whole
    // width, hence the half: an axis 2 metres long gives a radius of 12 texels. Seen from above,
    // the axes must not be parallel or zero, or the inverse fails.
    const glm::mat2 toTexels =
        glm::mat2(mark.Frame[0].x, mark.Frame[0].z, mark.Frame[2].x, mark.Frame[2].z) * (TexelsPerMetre / 2);
    const glm::mat2 toPool = glm::inverse(toTexels);
    // Half the box around the ellipse, widened because the noise can push a stain's rim outwards
    // by that share.
    const glm::vec2 reach = (glm::abs(toTexels[0]) + glm::abs(toTexels[1])) * (1 + Raggedness);
    const glm::ivec2 low = glm::max(glm::ivec2(centre - reach), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(centre + reach), _size - 1);
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) {
            const glm::vec2 point = glm::vec2(x, y) + 0.5f;
            // One at the centre, zero on the rim and negative beyond it.
            const float inside = 1 - glm::length(toPool * (point - centre));
            if (mark.Kind == MarkKind::Light) {
                _lamplight[Index(x, y)] += mark.Colour * glm::smoothstep(0.f, 0.8f, inside);
            } else {
                // The noise shifts the rim in and out, and the stain has its full colour from 0.5
                // inwards.
                const float ragged = inside + Raggedness * glm::simplex(point / TexelsPerMetre);
                _shade[Index(x, y)] *= glm::mix(glm::vec3(1), mark.Colour, glm::smoothstep(0.f, 0.5f, ragged));
            }
        }
}

} // namespace bake

#pragma once

#include "bake/model/face.h"

#include <string>

/// The plain geometry of the modelling vocabulary. Solids stand along y and are centred on the origin, unless their
/// points say otherwise; outlines and pictures lie in the x-y plane and look along +z.
namespace bake::solids {

using Outline = std::vector<glm::vec2>;

/// One level cut through a lofted solid.
struct Section {
    glm::vec3 Centre{0};
    glm::vec2 Size{0}; ///< Along x and z.
};

/// `steps` is the number of faces across each bevel: one is a chamfer, more are a rounded edge.
Faces Box(glm::vec3 size, float bevel, int steps);

/// Spins (radius, y) points through `arc` degrees, centred on +z. The ends are closed unless the profile is a loop.
Faces Lathe(Outline profile, int sides, float arc = 360);
Faces Cylinder(float diameter, float height, float bevel, int sides);
Faces Torus(float diameter, float thickness, int sides, int rings, float arc);

/// `squareness` runs from a sphere at 0 towards a cube at 1. `slice` keeps the part between two heights, -1 to 1.
Faces Ball(glm::vec3 size, int sides, int rings, float squareness, glm::vec2 slice);

/// Joins rectangles whose corners are cut off by the share `corner`, in `steps` faces each.
Faces Loft(std::vector<Section> sections, float corner, int steps);
Faces Tube(const std::vector<glm::vec3>& path, const std::vector<float>& widths, int sides);
Faces Extrude(Outline outline, float depth, float bevel);
Faces Plate(Outline outline);

/// Square cells of side `cell`, with x running along each row and the first row on top. Every character but a space or
/// a full stop is an ink, and becomes its faces' band. With no depth the picture is one-sided.
Faces Pixels(const std::vector<std::string>& rows, float cell, float depth);

Outline Ellipse(glm::vec2 size, int sides);

/// Narrows or widens the solid towards its top to `scale` (x, z), and leans it by `shift`.
void Taper(Faces& faces, glm::vec2 scale, glm::vec2 shift);

} // namespace bake::solids

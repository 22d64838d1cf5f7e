#pragma once

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace bake {

struct Corner {
    glm::vec3 Position{0};
    glm::vec3 Normal{0};
    glm::vec3 Colour{1}; ///< As seen on a screen (sRGB), from 0 to 1.
    glm::vec2 Uv{0};
    glm::ivec4 Bones{0};
    glm::vec4 Weights{0}; ///< All zero while the corner follows no bone.
};

/// A simple polygon, which need not be convex. It looks where the cross product of its first two edges would point,
/// were it convex.
struct Face {
    std::vector<Corner> Corners;
    int Band = 0;         ///< Which stretch of its solid's profile, or which ink of a picture, it belongs to.
    bool IsBevel = false; ///< Bevels are painted a little lighter, as if worn.
    bool Glows = false;

    glm::vec3 Normal() const;
    glm::vec3 Centre() const;
    std::vector<std::array<int, 3>> Triangles() const;
};

using Faces = std::vector<Face>;

struct Bounds {
    glm::vec3 Min{0};
    glm::vec3 Max{0};
};

/// Adds the polygon without its repeated points, unless it has no area.
void AddFace(Faces& faces, const std::vector<glm::vec3>& points, int band = 0, bool isBevel = false);
void Append(Faces& faces, Faces more);
Bounds BoundsOf(const Faces& faces);

/// Faces keep looking outwards, also under a reflection.
void Transform(Faces& faces, const glm::mat4& matrix);

void SetFlatNormals(Faces& faces);

/// Blends the normals of faces that meet at less than `creaseAngle` degrees.
void SetSmoothNormals(Faces& faces, float creaseAngle);

} // namespace bake

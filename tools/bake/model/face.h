#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include <array>
#include <string>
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
    bool TakesGroundLight = false;

    glm::vec3 Normal() const;
    glm::vec3 Centre() const;
    std::vector<std::array<int, 3>> Triangles() const;
};

using Faces = std::vector<Face>;

enum class MarkKind { Template, Stain, Light };

/// What a piece of scenery has at some place besides faces: a template of the game's, or a soft pool on the ground.
struct Mark {
    MarkKind Kind = MarkKind::Template;
    glm::mat4 Frame{1}; ///< A pool is the disc of unit width in it.
    glm::vec3 Colour{1};
    std::string Template;
};

/// In rows, from the corner at which texture coordinates start.
struct Picture {
    glm::ivec2 Size{0};
    std::vector<glm::u8vec3> Pixels;
};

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

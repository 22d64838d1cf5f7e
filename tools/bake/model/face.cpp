#include "bake/model/face.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace bake {
namespace {

constexpr float SamePoint = 1e-5f;

/// Along the polygon's normal, and twice as long as its area.
glm::vec3 AreaVector(const std::vector<Corner>& corners) {
    glm::vec3 sum(0);
    for (size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1].Position - corners[0].Position, corners[i].Position - corners[0].Position);
    return sum;
}

std::array<int, 3> Cell(glm::vec3 position) {
    const glm::ivec3 cell(glm::round(position * 4096.f));
    return {cell.x, cell.y, cell.z};
}

} // namespace

glm::vec3 Face::Normal() const {
    const glm::vec3 area = AreaVector(Corners);
    return glm::length(area) > 0 ? glm::normalize(area) : glm::vec3(0, 1, 0);
}

glm::vec3 Face::Centre() const {
    glm::vec3 sum(0);
    for (const Corner& corner : Corners)
        sum += corner.Position;
    return sum / float(Corners.size());
}

std::vector<std::array<int, 3>> Face::Triangles() const {
    const glm::vec3 normal = Normal();
    const auto turn = [&](int a, int b, int c) {
        const glm::vec3 origin = Corners[a].Position;
        return glm::dot(glm::cross(Corners[b].Position - origin, Corners[c].Position - origin), normal);
    };
    std::vector<int> left(Corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto triangleAt = [&](size_t i) {
        return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    };
    const auto isEar = [&](size_t i) {
        const auto [a, b, c] = triangleAt(i);
        return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int p) {
                   return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear))
            ++ear;
        triangles.push_back(triangleAt(ear));
        left.erase(left.begin() + long((ear + 1) % left.size()));
    }
    return triangles;
}

void AddFace(Faces& faces, const std::vector<glm::vec3>& points, int band, bool isBevel) {
    Face face{.Band = band, .IsBevel = isBevel};
    for (size_t i = 0; i < points.size(); ++i)
        if (glm::distance(points[i], points[(i + 1) % points.size()]) > SamePoint)
            face.Corners.push_back({.Position = points[i]});
    if (glm::length(AreaVector(face.Corners)) > SamePoint * SamePoint)
        faces.push_back(std::move(face));
}

void Append(Faces& faces, Faces more) {
    faces.insert(faces.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

Bounds BoundsOf(const Faces& faces) {
    if (faces.empty())
        return {};
    Bounds bounds{faces[0].Corners[0].Position, faces[0].Corners[0].Position};
    for (const Face& face : faces)
        for (const Corner& corner : face.Corners)
            bounds = {glm::min(bounds.Min, corner.Position), glm::max(bounds.Max, corner.Position)};
    return bounds;
}

void Transform(Faces& faces, const glm::mat4& matrix) {
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool reflects = glm::determinant(matrix) < 0;
    for (Face& face : faces) {
        for (Corner& corner : face.Corners) {
            corner.Position = matrix * glm::vec4(corner.Position, 1);
            if (corner.Normal != glm::vec3(0))
                corner.Normal = glm::normalize(forNormals * corner.Normal);
        }
        if (reflects)
            std::ranges::reverse(face.Corners);
    }
}

void SetFlatNormals(Faces& faces) {
    for (Face& face : faces) {
        const glm::vec3 normal = face.Normal();
        for (Corner& corner : face.Corners)
            corner.Normal = normal;
    }
}

void SetSmoothNormals(Faces& faces, float creaseAngle) {
    SetFlatNormals(faces);
    std::map<std::array<int, 3>, std::vector<glm::vec3>> meeting;
    for (const Face& face : faces)
        for (const Corner& corner : face.Corners)
            meeting[Cell(corner.Position)].push_back(corner.Normal);

    const float leastCosine = std::cos(glm::radians(creaseAngle));
    for (Face& face : faces)
        for (Corner& corner : face.Corners) {
            glm::vec3 sum(0);
            for (const glm::vec3& normal : meeting[Cell(corner.Position)])
                if (glm::dot(normal, corner.Normal) >= leastCosine)
                    sum += normal;
            corner.Normal = glm::normalize(sum);
        }
}

} // namespace bake

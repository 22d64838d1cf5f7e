/*
 * Darkens vertex colours by height and by how closely the mesh hems a corner in. Shade puts the
 * triangles of all the faces into a tree of boxes, then casts a fan of rays from near each corner
 * and multiplies the colour by what they find. The corners' normals must be set beforehand.
 * Colours are changed in place, so a second call would darken them again.
 */
#include "bake/model/shading.h"

#include <algorithm>
#include <span>

namespace bake {
namespace {

constexpr int RayCount = 20;
constexpr float GoldenAngle = 2.39996f;
constexpr glm::vec3 ShadeTint(1, 0.97f, 0.8f); ///< Blue is darkened least, so that shade is cool rather than dirty.

struct Hit {
    float Distance = 0;
    bool IsFromInside = false;
};

/// A mesh's triangles in a tree of boxes, for casting rays.
class Occluders {
public:
    explicit Occluders(const Faces& faces) {
        for (const Face& face : faces)
            for (const auto [a, b, c] : face.Triangles())
                _triangles.push_back({face.Corners[a].Position, face.Corners[b].Position, face.Corners[c].Position});
        // The triangles must all be there by now, since the branches keep spans into the vector.
        Split(_triangles);
    }

    /// The nearest hit, or one at `reach` when there is none.
    Hit Cast(glm::vec3 origin, glm::vec3 direction, float reach) const {
        Hit nearest{reach};
        const glm::vec3 inverse = 1.f / direction;
        for (size_t index = 0; index < _branches.size();) {
            const Branch& branch = _branches[index];
            const glm::vec3 low = (branch.Box.Min - origin) * inverse;
            const glm::vec3 high = (branch.Box.Max - origin) * inverse;
            const glm::vec3 enter = glm::min(low, high);
            const glm::vec3 leave = glm::max(low, high);
            // Passes over a box that the ray misses, or that begins beyond the nearest hit so far,
            // with everything inside it. Otherwise the next index is the first branch within or,
            // after a leaf, the same as its `Next`.
            if (std::max({enter.x, enter.y, enter.z, 0.f}) > std::min({leave.x, leave.y, leave.z, nearest.Distance})) {
                index = branch.Next;
                continue;
            }
            for (const Triangle& triangle : branch.Leaves)
                Intersect(triangle, origin, direction, nearest);
            ++index;
        }
        return nearest;
    }

private:
    using Triangle = std::array<glm::vec3, 3>;

    /// Branches are stored depth first.
    struct Branch {
        Bounds Box;
        std::span<Triangle> Leaves;
        size_t Next = 0; ///< The first branch that is not inside this one.
    };

    // Needs at least one triangle; Shade returns early without faces. The span is partitioned in
    // place, so each branch's triangles lie together. Ten triangles go 5 and 5, then 2 and 3 each,
    // which makes seven branches: the first half is branch 1 with leaves 2 and 3, and its `Next`
    // is 4.
    void Split(std::span<Triangle> triangles) {
        constexpr size_t MostLeaves = 4;
        Bounds box{triangles[0][0], triangles[0][0]};
        for (const Triangle& triangle : triangles)
            for (const glm::vec3& point : triangle)
                box = {glm::min(box.Min, point), glm::max(box.Max, point)};
        // An index rather than a reference, since the recursion may move the branches.
        const size_t index = _branches.size();
        _branches.push_back({box});
        if (triangles.size() <= MostLeaves) {
            _branches[index].Leaves = triangles;
        } else {
            const glm::vec3 size = box.Max - box.Min;
            const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
            const size_t half = triangles.size() / 2;
            std::ranges::nth_element(triangles, triangles.begin() + long(half), {},
                                     [&](const Triangle& t) { return t[0][axis] + t[1][axis] + t[2][axis]; });
            Split(triangles.first(half));
            Split(triangles.subspan(half));
        }
        _branches[index].Next = _branches.size();
    }

    // The Möller-Trumbore test, where u and v are the place within the triangle. Both sides count
    // as hits. The determinant is negative when the ray runs the same way as cross(first, second),
    // and so comes from behind the triangle.
    static void Intersect(const Triangle& triangle, glm::vec3 origin, glm::vec3 direction, Hit& nearest) {
        const glm::vec3 first = triangle[1] - triangle[0];
        const glm::vec3 second = triangle[2] - triangle[0];
        const glm::vec3 across = glm::cross(direction, second);
        const float determinant = glm::dot(first, across);
        if (determinant == 0)
            return;
        const glm::vec3 offset = origin - triangle[0];
        const glm::vec3 up = glm::cross(offset, first);
        const float u = glm::dot(offset, across) / determinant;
        const float v = glm::dot(direction, up) / determinant;
        const float distance = glm::dot(second, up) / determinant;
        if (u >= 0 && v >= 0 && u + v <= 1 && distance > 0 && distance < nearest.Distance)
            nearest = {distance, determinant < 0};
    }

    std::vector<Triangle> _triangles;
    std::vector<Branch> _branches;
};

float OcclusionAt(const Occluders& occluders, glm::vec3 point, glm::vec3 normal, float reach) {
    // A corner buried in another shape is never seen, but its shade spreads over the part of its face that is.
    constexpr float Buried = 0.4f;
    // A normal close to y needs another helper, or the cross product would come near zero.
    const glm::vec3 helper = std::abs(normal.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    const glm::vec3 right = glm::normalize(glm::cross(helper, normal));
    const glm::vec3 up = glm::cross(normal, right);
    float sum = 0;
    for (int ray = 0; ray < RayCount; ++ray) {
        // The directions are spread evenly over a disc and raised to the hemisphere, which crowds
        // them towards the normal as diffuse light is weighted. `spread` runs from 0.025, almost
        // along the normal, to 0.975, almost flat on the surface.
        const float spread = (float(ray) + 0.5f) / RayCount;
        const float angle = GoldenAngle * float(ray + 1);
        const glm::vec3 direction =
            (right * std::cos(angle) + up * std::sin(angle)) * std::sqrt(spread) + normal * std::sqrt(1 - spread);
        const Hit hit = occluders.Cast(point, direction, reach);
        // A miss comes back at `reach` and adds 0, while a hit at a quarter of it adds 0.75. A hit
        // from inside adds the same at any distance.
        sum += hit.IsFromInside ? Buried : 1 - hit.Distance / reach;
    }
    return sum / RayCount;
}

} // namespace

void Shade(Faces& faces, const Shading& shading, const Bounds& model) {
    constexpr float Inset = 0.15f; // Of the way to the face's centre, since a corner lies right on its neighbours.
    constexpr float Lift = 0.02f;  // Of the reach: clear of thin trim that lies on the face.
    if (faces.empty())
        return;
    const Occluders occluders(faces);
    const Bounds own = BoundsOf(faces);
    const glm::vec3 size = own.Max - own.Min;
    const float reach = shading.Reach * std::max({size.x, size.y, size.z});
    const float height = model.Max.y - model.Min.y;
    // Something flat, such as a floor, has no foot to darken.
    const float ground = shading.Ground * std::min(1.f, 4 * height / std::max({size.x, size.z, 1e-3f}));

    for (Face& face : faces) {
        if (face.Glows)
            continue;
        const glm::vec3 centre = face.Centre();
        const glm::vec3 lift = face.Normal() * reach * Lift;
        for (Corner& corner : face.Corners) {
            // The added part lightens even a black bevel: with the default strength, 0 becomes
            // 0.025 and 0.5 becomes 0.575.
            if (face.IsBevel)
                corner.Colour = glm::min(corner.Colour * (1 + shading.Edges) + shading.Edges * 0.25f, glm::vec3(1));
            const float depth = height > 0 ? std::clamp((model.Max.y - corner.Position.y) / height, 0.f, 1.f) : 0;
            // Squaring gathers the shade at the foot: halfway up it has a quarter of its full
            // strength.
            corner.Colour *= 1.f - ShadeTint * ground * depth * depth;
            if (shading.Occlusion > 0 && reach > 0) {
                const glm::vec3 point = glm::mix(corner.Position, centre, Inset) + lift;
                corner.Colour *=
                    1.f - ShadeTint * shading.Occlusion * OcclusionAt(occluders, point, corner.Normal, reach);
            }
        }
    }
}

} // namespace bake

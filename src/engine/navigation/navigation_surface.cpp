/*
 * Describes a rectangle of ground and bakes it into a mesh from the colliders that stand on it.
 * OnStart opens the surface for navigation and OnDisable closes it; OnEnable reopens it only after
 * that first start.
 */
#include "engine/navigation/navigation_surface.h"

#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/colliders.h"

namespace engine {
namespace {

constexpr float StepHeight = 0.15f; // Agents walk over what is lower,
constexpr float Headroom = 2;       // and under what is higher.

// A kerb with its top at 0.1 m is stepped over and a beam with its underside at 2.1 m is passed
// under, so neither cuts the ground.
bool IsInTheWay(const Shape& shape) {
    const float reach = shape.Reach().y;
    return shape.Center.y + reach > StepHeight && shape.Center.y - reach < Headroom;
}

Footprint FootprintOf(const Shape& shape) {
    Footprint footprint{.Radius = shape.Radius};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the signs: 5 is binary 101 and gives (1, -1, 1).
        // Dropping y afterwards leaves the box's shadow, whatever its rotation.
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 point = shape.Center + shape.Rotation * (shape.HalfSize * side);
        footprint.Points.emplace_back(point.x, point.z);
    }
    return footprint;
}

} // namespace

REGISTER_CLASS(NavigationSurface);

void NavigationSurface::Bind(Fields& fields) {
    FIELDS(fields, _size, _obstacles, _clearance);
}

void NavigationSurface::OnEnable() {
    if (_hasStarted)
        Navigation::Open(*this);
}

void NavigationSurface::OnStart() {
    _hasStarted = true;
    Navigation::Open(*this);
}

void NavigationSurface::OnDisable() {
    Navigation::Close(*this);
}

std::unique_ptr<NavigationMesh> NavigationSurface::Bake() const {
    std::vector<Footprint> obstacles;
    Colliders::ForEach(_obstacles, [&](Collider& collider) {
        if (!collider.IsTrigger() && IsInTheWay(collider.WorldShape()))
            obstacles.push_back(FootprintOf(collider.WorldShape()));
    });
    const Vector2 center(Position().x, Position().z);
    return std::make_unique<NavigationMesh>(center - _size * 0.5f, center + _size * 0.5f, obstacles, _clearance);
}

} // namespace engine

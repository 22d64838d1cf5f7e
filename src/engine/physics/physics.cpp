/*
 * Answers casts by walking the colliders of the asked layers in `Sweep`, which discards the
 * distant ones with cheap tests before it asks Bullet about a solid. `Sweep` reports hits as it
 * finds them, and its callers pick the nearest or sort them.
 */
#include "engine/physics/physics.h"

#include "engine/physics/colliders.h"
#include "engine/physics/simulation.h"

namespace engine {

void Physics::Step() {
    Simulation::Step();
}

template <class F>
void Physics::Sweep(Vector3 origin, Vector3 halfSize, Vector3 direction, float distance, LayerMask layers, F report) {
    direction = Normalized(direction);
    if (direction == Vector::Zero || distance <= 0)
        return;
    const Vector3 end = origin + direction * distance;
    const Vector3 low = glm::min(origin, end) - halfSize;
    const Vector3 high = glm::max(origin, end) + halfSize;
    const float thickness = Length(halfSize);

    Colliders::ForEach(layers, [&](Collider& collider) {
        if (!collider.IsNear(low, high))
            return;
        const Shape& shape = collider.WorldShape();
        // The distance of the shape's centre from the endless line of the cast, compared with the
        // radii of spheres round both shapes. A ray from the origin along (0.6, 0.8, 0) passes a
        // sphere at (6, 0, 0) at 6 * 0.8 = 4.8, so a radius of 0.5 is skipped although the boxes
        // may overlap.
        const float offLine = Length(Cross(shape.Center - origin, direction));
        if (offLine > Length(shape.HalfSize) + shape.Radius + thickness)
            return;

        std::optional<Touch> touch;
        // A box without size is a ray. One that starts inside the shape is answered here, at
        // fraction 0 and with a normal that faces back along the ray.
        if (thickness > 0)
            touch = collider.PlacedSolid().CastBox(halfSize, origin, end);
        else if (shape.Contains(origin))
            touch = Touch{origin, -direction, 0};
        else
            touch = collider.PlacedSolid().CastRay(origin, end);
        if (touch)
            report(CastHit{collider, touch->Point, touch->Normal, touch->Fraction * distance});
    });
}

std::optional<CastHit> Physics::CastRay(Vector3 origin, Vector3 direction, float distance, LayerMask layers) {
    std::optional<CastHit> nearest;
    Sweep(origin, Vector::Zero, direction, distance, layers, [&](const CastHit& hit) {
        // Of equally distant hits, the first one reported stays.
        if (!nearest || hit.Distance < nearest->Distance)
            nearest = hit;
    });
    return nearest;
}

std::vector<CastHit> Physics::CastRay(Vector3 origin, Vector3 direction, float distance, LayerMask layers,
                                      int maxCount) {
    return CastBox(origin, Vector::Zero, direction, distance, layers, maxCount);
}

std::vector<CastHit> Physics::CastBox(Vector3 origin, Vector3 halfSize, Vector3 direction, float distance,
                                      LayerMask layers, int maxCount) {
    std::vector<CastHit> hits;
    Sweep(origin, halfSize, direction, distance, layers, [&](const CastHit& hit) {
        // Inserting behind equal distances keeps the list sorted at every moment, so the cut below
        // drops the farthest hits.
        hits.insert(std::ranges::upper_bound(hits, hit.Distance, {}, &CastHit::Distance), hit);
    });
    // A negative count gives an empty list, and one above the number of hits gives them all.
    hits.resize(Clamp(maxCount, 0, static_cast<int>(hits.size())));
    return hits;
}

} // namespace engine

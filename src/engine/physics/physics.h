#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Where a cast met a collider.
struct CastHit {
    Ref<engine::Collider> Collider;
    Vector3 Point;
    Vector3 Normal;     ///< Of the collider's surface.
    float Distance = 0; ///< Metres along the cast.
};

/// Questions about the colliders. A cast sees the enabled ones on the given layers where they are now, and reports each
/// at most once, nearest first. Only the direction of `direction` counts; a zero one hits nothing.
class Physics {
public:
    /// A ray that starts inside a collider hits it at once, so a muzzle pressed into a body does not miss.
    static std::optional<CastHit> CastRay(Vector3 origin, Vector3 direction, float distance, LayerMask layers);
    /// The nearest `maxCount` hits.
    static std::vector<CastHit> CastRay(Vector3 origin, Vector3 direction, float distance, LayerMask layers,
                                        int maxCount);
    /// Sweeps an unturned box, and answers the nearest `maxCount` hits. What the box overlaps at its start is hit at
    /// distance 0, at `origin`.
    static std::vector<CastHit> CastBox(Vector3 origin, Vector3 halfSize, Vector3 direction, float distance,
                                        LayerMask layers, int maxCount);

private:
    friend class Engine;

    static void Step();
    /// Reports the hits in no order. A zero `halfSize` casts a ray.
    template <class F>
    static void Sweep(Vector3 origin, Vector3 halfSize, Vector3 direction, float distance, LayerMask layers, F report);
};

} // namespace engine

/*
 * Redraws a two-point line after the animation has posed the start point, so the beam does not lag
 * behind it.
 */
#include "game/hero/visuals/laser.h"

#include "engine/physics/physics.h"
#include "engine/render/ribbons.h"

namespace game::LaserSing {

REGISTER_CLASS(Laser);

void Laser::Bind(Fields& fields) {
    FIELDS(fields, _lineRenderer, _startPoint, _layerMask, _maxDistance);
}

void Laser::OnAfterAnimation() {
    const Vector3 start = _startPoint->Position();
    const Vector3 direction = _startPoint->Forward();
    const std::optional<CastHit> hit = Physics::CastRay(start, direction, _maxDistance, _layerMask);
    _lineRenderer->SetPoint(0, start);
    // With nothing hit, the line ends at full range, by default 15 m ahead.
    _lineRenderer->SetPoint(1, hit ? hit->Point : start + direction * _maxDistance);
}

} // namespace game::LaserSing

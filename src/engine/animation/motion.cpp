/*
 * Flattens a tree of motions into a list of clips. `Share` calls itself for the parts, multiplying
 * weight and speed on the way down.
 */
#include "engine/animation/motion.h"

namespace engine {
namespace {

constexpr float LeastWeight = 0.001f;

/// 1 at the part's own point, falling evenly to 0 on the way to any other part.
float Influence(const Motion& part, const std::vector<Motion>& parts, Vector2 point) {
    // For parts at 0, 2 and 6 on a line and a point at 3, the results are 0, 0.75 and 0.25.
    // Starting from 1 caps a part that has the point on its far side from another.
    float influence = 1;
    for (const Motion& other : parts)
        if (const Vector2 way = other.At - part.At; &other != &part)
            influence = std::min(influence, 1 - Dot(point - part.At, way) / SquaredLength(way));
    return influence < LeastWeight ? 0 : influence;
}

} // namespace

void Motion::Share(const ParameterValues& present, const ParameterValues& atEntry, std::vector<ClipShare>& shares,
                   float weight, float speed) const {
    speed *= Speed;
    if (Is == Kind::Single) {
        if (Clip)
            shares.push_back({Clip, weight, speed});
    } else if (Is == Kind::Pick) {
        const auto distance = [value = atEntry.ValueOr(ByX)](const Motion& part) {
            return std::abs(part.At.x - value);
        };
        // Of two parts equally near, the first is picked.
        std::ranges::min_element(Parts, {}, distance)->Share(present, atEntry, shares, weight, speed);
    } else {
        const Vector2 point(present.ValueOr(ByX), ByY ? present.ValueOr(ByY) : 0);
        // On a plane the influences need not add up to 1, so each is divided by their total.
        float total = 0;
        for (const Motion& part : Parts)
            total += Influence(part, Parts, point);
        for (const Motion& part : Parts)
            if (const float influence = Influence(part, Parts, point); influence > 0)
                part.Share(present, atEntry, shares, weight * influence / total, speed);
    }
}

} // namespace engine

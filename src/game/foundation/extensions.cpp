/*
 * Stateless helpers for chances, rich text, distances and running totals.
 */
#include "game/foundation/extensions.h"

namespace game {

float FloatExtensions::FactorValue(float value, int count) {
    float total = 0;
    // Each pass adds the chance that this try is the first to succeed: for 0.5 and three tries,
    // 0.5, 0.75, 0.875.
    for (int i = 0; i < count; ++i)
        total += (1 - total) * value;
    return total;
}

std::string StringExtensions::ColorTo(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

void TransformExtensions::InRange(Ref<SceneObject> object, Vector3 point, float range,
                                  const std::function<void()>& ifInside) {
    if (InRange(object, point, range))
        ifInside();
}

bool TransformExtensions::InSector(Ref<SceneObject> object, Vector3 point, float angle) {
    return Angle(object->Forward(), point - object->Position()) <= angle;
}

void AddSaturated(int& total, int amount) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits, because an int could overflow before the clamp sees the result.
    total = static_cast<int>(Clamp(int64_t{total} + amount, Limits::min(), Limits::max()));
}

} // namespace game

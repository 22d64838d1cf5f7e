#pragma once

#include "game/foundation/prelude.h"

namespace game {

namespace ArrayExtensions {

/// Any one element. Throws for an empty list.
template <class List>
const typename List::value_type& Random(const List& list) {
    return list.at(engine::Random::Range(0, static_cast<int>(list.size())));
}

/// The element at `index`, or at the nearest end when that lies outside. Throws for an empty list.
template <class List>
const typename List::value_type& Nearest(const List& list, int index) {
    return list.at(Clamp(index, 0, static_cast<int>(list.size()) - 1));
}

} // namespace ArrayExtensions

namespace EnumExtensions {

template <class E>
concept LevelKind = std::same_as<E, Level> || std::same_as<E, LevelOfSkill>;

/// The level as the player sees it, counted from 1.
template <LevelKind E>
std::string ToInt(E level) {
    return std::to_string(static_cast<int>(level) + 1);
}

template <LevelKind E>
constexpr E Last(E = {}) {
    if constexpr (std::same_as<E, Level>)
        return Level::Level20;
    else
        return LevelOfSkill::Level5;
}

/// How many levels there are.
template <LevelKind E>
constexpr int Max(E = {}) {
    return static_cast<int>(Last<E>()) + 1;
}

/// The last level stays itself.
template <LevelKind E>
constexpr E Next(E level) {
    return level < Last<E>() ? static_cast<E>(static_cast<int>(level) + 1) : level;
}

} // namespace EnumExtensions

namespace FloatExtensions {

/// The chance that at least one of `count` tries succeeds, when each does with the chance `value`.
float FactorValue(float value, int count);

} // namespace FloatExtensions

namespace StringExtensions {

/// The text inside a rich-text tag of that colour.
std::string ColorTo(std::string_view text, std::string_view color);

} // namespace StringExtensions

namespace TransformExtensions {

/// The squared distance.
inline float Distance2(Ref<SceneObject> object, Vector3 point) {
    return SquaredDistance(object->Position(), point);
}
/// The boundary is inside.
inline bool InRange(Ref<SceneObject> object, Vector3 point, float range) {
    return Distance2(object, point) <= range * range;
}
inline bool NotInRange(Ref<SceneObject> object, Vector3 point, float range) {
    return !InRange(object, point, range);
}
void InRange(Ref<SceneObject> object, Vector3 point, float range, const std::function<void()>& ifInside);
/// Whether the point lies within `angle` degrees of the way the object faces.
bool InSector(Ref<SceneObject> object, Vector3 point, float angle);

} // namespace TransformExtensions

/// Adds to a running total, which stops at the ends of its range instead of overflowing.
void AddSaturated(int& total, int amount);

} // namespace game

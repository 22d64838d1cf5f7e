#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "game/foundation/prelude.h"

namespace game::AnimatorExtensions {

/// Null when the controller plays no clip of that name.
inline const AnimationClip* GetAnimation(const AnimatorController& controller, std::string_view name) {
    return controller.FindClip(name);
}

/// Seconds. Throws when there is no such clip.
inline float GetLength(const AnimatorController& controller, std::string_view name) {
    const AnimationClip* clip = GetAnimation(controller, name);
    return clip ? clip->Length : throw std::out_of_range(fmt::format("{} has no clip {}", controller.Name(), name));
}

} // namespace game::AnimatorExtensions

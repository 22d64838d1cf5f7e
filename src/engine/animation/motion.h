#pragma once

#include "engine/animation/animator_id.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace engine {

struct AnimationClip;

/// An animator's parameters. A flag or a trigger is 0 or 1.
using ParameterValues = OrderedMap<AnimatorId, float>;

/// One clip's part in a motion.
struct ClipShare {
    const AnimationClip* Clip;
    float Weight;
    float Speed;
};

/// What a state plays: nothing, a clip, or other motions that are blended, or picked from, by parameters.
struct Motion {
    enum class Kind { Single, Blend, Pick };

    /// Appends the clips that have weight. A pick goes by the values that the parameters had when the state was
    /// entered, and a blend by their present ones.
    void Share(const ParameterValues& present, const ParameterValues& atEntry, std::vector<ClipShare>& shares,
               float weight = 1, float speed = 1) const;

    Kind Is = Kind::Single;
    const AnimationClip* Clip = nullptr;
    float Speed = 1;
    AnimatorId ByX;
    AnimatorId ByY;            ///< Empty but for a blend on a plane.
    std::vector<Motion> Parts; ///< No two at the same point.
    Vector2 At;                ///< The parameter values at which this part of another motion has all the weight.
};

} // namespace engine

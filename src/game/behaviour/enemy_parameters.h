#pragma once

#include "engine/animation/animator_id.h"

namespace game {

/// The parameters of an enemy's animator.
struct EnemyParameters {
    using Id = engine::AnimatorId;

    static inline const Id SpeedConst{"Speed"};  ///< Metres a second.
    static inline const Id RandomHash{"Random"}; ///< From 0 to 1; picks among variants of a clip.
    static inline const Id AttackHash{"Attack"};
    static inline const Id CastHash{"Cast"};
    static inline const Id Cast2Hash{"Cast2"};
    static inline const Id ScreamHash{"Scream"};
    static inline const Id ShotHash{"Shot"}; ///< A trigger.
    static inline const Id HitHash{"Hit"};
    static inline const Id StunHash{"Stun"};
    static inline const Id Fall{"Fall"};
    static inline const Id FallFrontBackLeftRight{"FallFrontBackLeftRight"}; ///< A `FallDown::FallDirection`.
    static inline const Id FallStateHash{"IsFallState"}; ///< Set by the controller while the enemy lies.
    static inline const Id Dead{"Dead"};
};

} // namespace game

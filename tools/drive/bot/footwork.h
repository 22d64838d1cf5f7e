#pragma once

#include "engine/core/math.h"

namespace game {
class PlayerController;
}

namespace drive {

class Sight;

/// Where a careful player would walk next: a direction on the ground, or zero to stand. It keeps enemies within the
/// gun's range but out of their own, leaves marked ground, stays out of corners, and goes for pick-ups, boxes and zones
/// when that is safe. `heading` is the last answer, which it prefers so as not to dither. The video boxes it keeps
/// away from, unless it `seeksVideo`: then they are errands.
engine::Vector3 ChooseHeading(const game::PlayerController& hero, const Sight& sight, engine::Vector3 heading,
                              bool seeksVideo);

} // namespace drive

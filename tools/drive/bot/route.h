#pragma once

#include "engine/core/math.h"

#include <optional>

namespace engine {
class NavigationAgent;
}

namespace drive {

/// Metres that the agent can walk straight on in that direction, up to `limit`.
float Room(const engine::NavigationAgent& agent, engine::Vector3 direction, float limit);

/// The point to walk straight at so as to get to the goal: the goal itself, or a corner on the way round what is in
/// between. Nothing if the agent cannot get near it.
std::optional<engine::Vector3> Waypoint(const engine::NavigationAgent& agent, engine::Vector3 goal);

} // namespace drive

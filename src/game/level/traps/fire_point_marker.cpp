/*
 * Registers the marker class under its name, and adds no behaviour.
 */
#include "game/level/traps/fire_point_marker.h"

namespace game {

REGISTER_CLASS(FirePointMarker);

} // namespace game

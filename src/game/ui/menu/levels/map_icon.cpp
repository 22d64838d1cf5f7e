#include "game/ui/menu/levels/map_icon.h"

namespace game {

REGISTER_CLASS(MapIcon);

} // namespace game

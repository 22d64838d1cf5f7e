/*
 * Looks the hero up inside the lambda, at each read, not at creation.
 */
#include "game/behaviour/providers.h"

#include "game/hero/player_controller.h"

namespace game {

Delegates::GetVector HeroPosition(float above) {
    return [above] { return PlayerController::Instance()->Position() + Vector::Up * above; };
}

} // namespace game

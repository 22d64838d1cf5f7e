/*
 * While enabled, sweeps the waiting pick-ups at a fixed interval and starts the magnet's flight
 * for those within reach that can be picked up at that moment.
 */
#include "game/hero/pickups/pick_uper.h"

#include "game/hero/pickups/pick_up.h"
#include "game/hero/player_controller.h"

namespace game {

REGISTER_CLASS(PickUper);

void PickUper::Bind(Fields& fields) {
    FIELDS(fields, _updateTime, _radius);
}

void PickUper::OnLevelUp() {
    _radius = PlayerController::RunLength(PlayerParameterId::Magnet);
}

Routine PickUper::KeepSweeping() {
    while (true) {
        Sweep();
        co_await Seconds(_updateTime);
    }
}

// Compares squared lengths: with a radius of 3, a drop 2 away gives 4 <= 9 and is drawn in.
void PickUper::Sweep() const {
    const std::vector<Ref<PickUp>>& lying = PickUp::PickUps();
    // From the end, since each one that is drawn in leaves the list.
    for (size_t i = lying.size(); i-- > 0;)
        if (SquaredDistance(lying[i]->Position(), Position()) <= _radius * _radius && lying[i]->IsCanPickUp())
            lying[i]->OnPickUpByPlayer();
}

} // namespace game

/*
 * Throws a stone in an arc and, when it lands, creates the effect, calls back and returns the
 * stone to the pool.
 */
#include "game/hero/projectiles/zombie_stone.h"

#include "game/hero/effects/effects_manager.h"
#include "game/hero/projectiles/flight.h"

namespace game {

REGISTER_CLASS(ZombieStone);

void ZombieStone::Bind(Fields& fields) {
    FIELDS(fields, _speed, _upDist, _stoneDownEffect);
}

void ZombieStone::Set(Vector3 end, Action<Vector3> callback) {
    const auto land = [this, end, callback] {
        EffectsManager::Instance()->Create(_stoneDownEffect, end, Object().Forward());
        callback(end);
        ReturnToPool();
    };
    // Timed by the straight distance, so a higher arc takes no longer: 20 m at 10 m/s is 2 s.
    ThrowInArc(Object(), end, _upDist, Distance(Position(), end) / _speed).OnComplete({this, land});
}

} // namespace game

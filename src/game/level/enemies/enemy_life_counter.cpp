/*
 * Counts damage down from `_maxPh` and stops at zero: with 10 left, a hit of 15 raises `EventHit`,
 * then `EventDeath`.
 */
#include "game/level/enemies/enemy_life_counter.h"

namespace game {

REGISTER_CLASS(EnemyLifeCounter);

void EnemyLifeCounter::Bind(Fields& fields) {
    FIELDS(fields, EventDeath, EventHit, _maxPh);
    METHOD(fields, SetDamage);
}

void EnemyLifeCounter::OnEnable() {
    _hp = _maxPh;
    _isDead = false;
}

void EnemyLifeCounter::SetDamage(int count) {
    if (_isDead)
        return;
    _hp -= count;
    EventHit.Raise();
    if (_hp > 0)
        return;
    _hp = 0;
    // Set before the event, so that damage dealt by a listener is ignored.
    _isDead = true;
    EventDeath.Raise();
}

} // namespace game

/*
 * Sets up two kinds whose state lists hold no attack, only standing, moving and dying.
 */
#include "game/level/enemies/harmless_kinds.h"

#include "game/behaviour/states/movement_states.h"

namespace game {

REGISTER_CLASS(CarrierZombie);
REGISTER_CLASS(GunTestEnemy);

namespace {

constexpr float WatchingSpeed = 180;
constexpr float CarrierSight = 100;

} // namespace

void CarrierZombie::Bind(Fields& fields) {
    // It has no `_victimOnDeath`.
    EnemyKind::Bind(fields); // NOLINT(bugprone-parent-virtual-call)
    FIELDS(fields, _canBeVictim, _minDistance, _maxDistance);
}

void CarrierZombie::Initialize() {
    // Later states win. With the defaults it runs away when the hero is nearer than 5 metres,
    // approaches from beyond 7, and between the two falls back to `Stay`.
    StateMachine.AddStates({Stay(WatchingSpeed), GoToPlayerState(this, CarrierSight, _maxDistance, AmbushDistance),
                            RunFromPlayerState(this, _minDistance)});
    AddDeathAndVictim();
}

void GunTestEnemy::Initialize() {
    StateMachine.AddStates({Stay(WatchingSpeed), DeathState()});
}

} // namespace game

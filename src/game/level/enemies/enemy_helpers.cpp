/*
 * Two components that act on enemies from outside: one moves them through their navigation agents
 * in each frame, the other registers immunities once, at its start.
 */
#include "game/level/enemies/enemy_helpers.h"

#include "engine/navigation/navigation_agent.h"
#include "game/behaviour/states/urgent_states.h"
#include "game/level/enemies/enemy.h"

namespace game {

REGISTER_CLASS(EnemiesPusher);
REGISTER_CLASS(ImmunityToHit);

void EnemiesPusher::Bind(Fields& fields) {
    FIELDS(fields, _pushDistance, _pushRange, _interval);
}

void EnemiesPusher::OnFrame() {
    const Vector3 centre = Position() + Object().Forward() * _pushDistance;
    for (const Ref<Enemy>& enemy : Enemy::Enemys()) {
        NavigationAgent& agent = *enemy->Agent();
        const Vector3 away = enemy->Position() - centre;
        const float reach = _pushRange + agent.Radius();
        // For an agent radius of 0.5 the reach is 2.5, so an enemy 1.5 metres from the centre has
        // a depth of 6.25 - 2.25 = 4 and moves by 4 * `Time::Delta()`. At the rim this falls to 0.
        const float depth = reach * reach - SquaredLength(away);
        if (depth > 0 && &enemy->Object() != &Object())
            agent.Move(Normalized(away) * depth * Time::Delta());
    }
}

void ImmunityToHit::Bind(Fields& fields) {
    FIELDS(fields, _enemy);
}

void ImmunityToHit::OnStart() {
    if (_enemy)
        _enemy->AddImmunities<HitState, StunState>();
    else
        Log::Warning("Enemy is null {}", Object().Name());
}

} // namespace game

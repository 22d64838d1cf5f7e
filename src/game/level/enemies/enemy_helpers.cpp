#include "game/level/enemies/enemy_helpers.h"

#include "engine/navigation/navigation_agent.h"
#include "game/behaviour/states/urgent_states.h"
#include "game/level/enemies/enemy.h"

namespace game {

REGISTER_CLASS(EnemiesPusher);
REGISTER_CLASS(ImmunityToHit);
REGISTER_CLASS(EnemyLifeCounter);

void EnemiesPusher::Bind(Fields& fields) {
    FIELDS(fields, _pushDistance, _pushRange);
}

void EnemiesPusher::OnFrame() {
    const Vector3 centre = Position() + Object().Forward() * _pushDistance;
    for (const Ref<Enemy>& enemy : Enemy::Enemys()) {
        NavigationAgent& agent = *enemy->Agent();
        const Vector3 away = enemy->Position() - centre;
        const float reach = _pushRange + agent.Radius();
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
    if (_hp <= 0 && !_isDead) {
        _hp = 0;
        _isDead = true;
        EventDeath.Raise();
    }
}

} // namespace game

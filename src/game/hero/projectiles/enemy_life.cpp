/*
 * Remembers an enemy with its spawn index and gives it back only while it is active under that
 * same index.
 */
#include "game/hero/projectiles/enemy_life.h"

#include "game/level/enemies/enemy.h"

namespace game {

EnemyLife::EnemyLife(Ref<Enemy> enemy) : _enemy(enemy), _spawnIndex(enemy ? enemy->SpawnIndex() : 0) {}

Ref<Enemy> EnemyLife::Get() const {
    return _enemy && _enemy->Object().IsActive() && _enemy->SpawnIndex() == _spawnIndex ? _enemy : nullptr;
}

} // namespace game

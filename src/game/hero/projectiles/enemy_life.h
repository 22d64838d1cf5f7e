#pragma once

#include "game/foundation/prelude.h"

namespace game {

class Enemy;

/// An enemy as it is now, for a hit that lands later. It reads as empty once the enemy has gone back to its pool, even
/// if that has handed it out again. A corpse is still there.
class EnemyLife {
public:
    /// Of an enemy, or of nothing.
    explicit EnemyLife(Ref<Enemy> enemy);

    Ref<Enemy> Get() const;

private:
    Ref<Enemy> _enemy;
    int _spawnIndex = 0;
};

} // namespace game

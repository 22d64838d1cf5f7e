#pragma once

#include "game/behaviour/behaviour.h"
#include "support/game/level_test.h"

namespace game {

/// A level whose hero stands at the origin, facing +z, and holds its fire.
class BehaviourTest : public LevelTest {
protected:
    static constexpr int FullHealth = 1000;

    BehaviourTest() {
        StartLevel();
        Disarm();
        HeroHealth().SetHealth(FullHealth);
    }

    /// An enemy that stands where it is put and attacks nobody.
    Ref<Enemy> Dummy(Vector3 position) {
        const Ref<Enemy> dummy = SpawnEnemy(EnemyTypeId::GunTestSmall, position);
        dummy->HealthBar()->SetHealth(FullHealth);
        return dummy;
    }

    static int Lost(const Ref<Enemy>& enemy) { return enemy->HealthBar()->MaxHp() - enemy->HealthBar()->Hp(); }
    int HeroLost() const { return FullHealth - HeroHealth().Hp(); }
    static void Kill(const Ref<Enemy>& enemy) { MakeDead(enemy->HealthBar()).Execute(); }

    template <class State>
    static bool IsIn(const Ref<Enemy>& enemy) {
        const LineState& state = enemy->StateMachine.CurrentState();
        return state && ClassOf(*state) == typeid(State);
    }

    /// Kills walkers there until one stays on its feet, and answers that one.
    Ref<Enemy> MakeVictim(Vector3 position, int* deaths = nullptr) {
        for (int death = 1; death <= 30; ++death) {
            const Ref<Enemy> enemy = SpawnEnemy(EnemyTypeId::Simple, position);
            Kill(enemy);
            Step(2);
            if (deaths)
                *deaths = death;
            if (enemy->IsVictim())
                return enemy;
        }
        return nullptr;
    }
};

} // namespace game

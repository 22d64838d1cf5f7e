#pragma once

#include "game/foundation/prelude.h"

namespace game {

class HealthBar;
class ParticleSystemPoolObject;
class PlayerController;

/// A patch of ground that keeps hurting the enemies in it, and the hero too while two or more enemies are in play.
/// Times are seconds of game time.
class FireTrap final : public Component {
public:
    static constexpr int MaxEnemyDamage = 1000; ///< Of one tick.

    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Burn();
    void HurtHero(PlayerController& hero) const;
    void HurtEnemies() const;
    int DamageTo(const HealthBar& victim) const;
    void GoOut();

    int _damage = 1;
    float _range = 1;
    float _time = 1;                               ///< Between two ticks.
    float _delay = 0.5f;                           ///< Before the first.
    EnemyTypeId _enemyTypeId{};                    ///< Whom analytics blames for the hero's wounds.
    Ref<ParticleSystemPoolObject> _particleSystem; ///< The effect that it rides on. Without one it never goes out.
    bool _isRemoveOnAllEnemiesDie = true;
    bool _isPercentDamage = false;
    float _percentDamage = 0.05f; ///< A share of the victim's full health, on top of `_damage`.
};

} // namespace game

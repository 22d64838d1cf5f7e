#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class HealthBar;
class PlayerMovement;
class RigController;
class Shield;
class Shooter;

/// The hero's side of being hit. The shield is asked first, and every change of health is broadcast. Death ends a
/// bonus wave as won; on any other wave it stops time and asks the interface whether to revive. Once the run is lost or
/// won the hero takes no more hits, and no fall of its health stops time: nobody would be left to answer.
class HealthController final : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<game::HealthBar> HealthBar() const { return _healthBar; }
    /// For `PlayerController`, through which others hit a hero.
    void SetDamage(int damage);
    /// Takes up the run's maximum health.
    void OnLevelUp();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDamage(int damage);
    void OnRunOver();
    void OnDeath();
    void EndBonusWave();
    void ShowDeathPopup();
    void OnDeathMenuCallback(bool isRevive);
    void CastWave();
    void PlayDeathAnimation();

    Ref<game::HealthBar> _healthBar;
    Ref<Shield> _shield; ///< Optional.
    Ref<Shooter> _shooter;
    Ref<PlayerMovement> _movement;
    Ref<Animator> _animator;
    int _reviveCount = 0;
    bool _isRunOver = false; ///< From the final death, or the win, on.
};

/// Brings its hero down, be it a follower, when the run is lost.
class DeathChecker final : public Component {
private:
    void OnWake() override;
    void OnEnable() override;
    void OnPlayerDeath();

    Ref<Shooter> _shooter;
    Ref<PlayerMovement> _movement;
    Ref<Animator> _animator;
    Ref<RigController> _rigController;
};

} // namespace game

#pragma once

#include "game/foundation/prelude.h"

namespace game {

class Enemy;
class PlayerController;

/// The fatality: when the hero's target stands at just the right distance, the game slows down and the hero finishes
/// it with one blow, which also bowls over the enemies behind it.
class MeleeHit final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void EndSlowMotion();
    void OnFrame() override;
    bool IsInReach(const Enemy& enemy) const;
    Routine Fatality(Ref<Enemy> enemy);
    void WindUp(Enemy& enemy);
    void Strike(Enemy& enemy);

    Ref<PlayerController> _playerController;
    float _distance = 2;                  ///< Metres.
    float _deltaDistance = 0.2f;          ///< Its square is the leeway of the squared distance: a band of only 2 cm.
    float _correctionTime = 0.1f;         ///< Seconds that the hero takes to get into position.
    float _flyDistance = 4;               ///< Metres.
    OrderedSet<EnemyTypeId> _sparedKinds; ///< The bosses, whose whole fight one blow would end.
    Ref<Enemy> _enemy;
    bool _isCoolDown = false;
};

} // namespace game

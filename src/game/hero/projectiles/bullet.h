#pragma once

#include "game/foundation/pool.h"
#include "game/hero/projectiles/enemy_life.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// The visible flight of a shot whose outcome is already decided. Take one from the pool at the muzzle and launch it;
/// speeds are metres a second. On a straight flight it faces back the way it came. One that goes back to the pool early
/// reports nothing.
class Bullet final : public Pooled {
public:
    /// The live ones. Walk a copy where any may go back to the pool.
    static std::vector<Ref<Bullet>>& PickUps();

    void Bind(Fields& fields) override;

    /// Flies to `end` and is gone.
    void Set(Vector3 end, float speed);
    /// Flies to `end`, calls back, and stays there for `returnTime` seconds.
    void Set(Vector3 end, float speed, float returnTime, Action<> callback);
    /// Flies from enemy to enemy, calling back at each, and then up and away. It leaves out any that has gone.
    void Set(const std::vector<Ref<Enemy>>& enemies, float speed, Action<Ref<Enemy>> callback);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshTrail();
    Tween FlyTo(Vector3 end, float speed);
    void FlyOn(std::vector<EnemyLife> ahead, float speed, Action<Ref<Enemy>> callback);
    void FlyAway(float speed);

    Ref<TrailRenderer> _trailRenderer; ///< By default the one on its own object, if any.
    bool _isChangeColor = false;       ///< Whether the trail shows the grade of the damage skill.
};

} // namespace game

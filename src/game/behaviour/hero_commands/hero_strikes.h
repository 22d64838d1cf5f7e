#pragma once

#include "game/behaviour/hero_commands/hero_reactions.h"
#include "game/foundation/delegates.h"

// The attacks that skills give the leading hero beside its guns.
namespace game {

/// A wave at each level-up that throws the enemies within `range` back by `distance`.
class PlayerCastFallOnLevelUp final : public ListeningCommand {
public:
    static constexpr float FlyTime = 0.5f;
    static constexpr float LevelUpDelay = 2; ///< Level-ups closer together than this make one wave.

    PlayerCastFallOnLevelUp(float distance, float range) : _distance(distance), _range(range) {}

    void OnEnter() override;

private:
    void OnLevelUp();

    float _distance;
    float _range;
    float _lastLevelUpTime = 0;
};

/// Lobs a grenade with the first shot after each cooldown.
class GrenadeShot final : public ListeningCommand {
public:
    GrenadeShot(float cooldown, int damage, float radius) : _cooldown(cooldown), _damage(damage), _radius(radius) {}

    void OnEnter() override;

private:
    void OnFire();

    float _cooldown;
    int _damage;
    float _radius;
    float _nextFireTime = 0;
};

/// The force push: when the hero's target comes close in front, everything there is thrown back and hurt.
class HitBackEnemyPlayerCast final : public BaseLineCommand {
public:
    static constexpr float FlyDistance = 2;
    static constexpr float FlyTime = 0.5f;
    static constexpr float ExecuteRange = 3; ///< How close the target has to come.
    static constexpr float Range = 5;
    static constexpr float Angle = 30;

    HitBackEnemyPlayerCast(float collDown, Delegates::GetInt damage);

    bool Execute() override;

private:
    float _collDown;
    LineCommand _playerCast;
    float _nextCastTime = 0;
};

/// The air strike: a burst of up to `maxCount` rockets, each at the living enemy then nearest to the hero.
class CastExplosionToNearlyEnemy final : public BaseLineCommand {
public:
    static constexpr float FlyTime = 1;
    static constexpr float Delay = 0.5f; ///< Between two rockets.

    CastExplosionToNearlyEnemy(Delegates::GetFloat range, Delegates::GetFloat radius, Delegates::GetInt damage,
                               int maxCount)
        : _range(std::move(range)), _radius(std::move(radius)), _damage(std::move(damage)), _maxCount(maxCount) {}

    void OnEnter() override { _count = _maxCount; }
    bool Execute() override;

private:
    void Launch(const IZombie& target) const;

    Delegates::GetFloat _range;
    Delegates::GetFloat _radius;
    Delegates::GetInt _damage;
    int _maxCount;
    int _count = 0; ///< Rockets left in this burst.
    float _nextCastTime = 0;
};

} // namespace game

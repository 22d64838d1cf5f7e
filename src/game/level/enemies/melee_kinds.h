#pragma once

#include "game/level/enemies/enemy_kind.h"

// The enemies that have to reach the hero to hurt it.
namespace game {

/// Walks up to the hero and strikes.
class SimpleEnemy : public VictimKind {
protected:
    void Initialize() override;
};

/// Comes straight on, and stops now and then to scream.
class ShieldEnemy final : public VictimKind {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;

    float _screamCooldown = 7;
};

/// Explodes at its death, which it brings about itself on reaching the hero.
class ZombieExplosible final : public SimpleEnemy {
public:
    void Bind(Fields& fields) override;

private:
    LineState MeleeAttackState() override;
    LineState DeathState() override;

    int _explosionDamage = 50; ///< To other enemies.
    int _explosionDamageToPlayer = 20;
    float _explosionRange = 3;
    float _delay = 0.5f; ///< The fuse.
};

/// Too heavy to be staggered. It pounds the ground in front of it, and leaves a toxic pool where it dies.
class ZombieFat final : public SimpleEnemy {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;
    LineState MeleeAttackState() override;
    LineState DeathState() override;

    float _splashRange = 2;
    int _jumpDamageToEnemies = 100;
};

/// Leaps at the hero from afar, and slams the ground when it is close.
class Jumper final : public VictimKind {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;

    float _splashRange = 2;
    float _distance = 10;
    float _jumpCooldown = 5;
    float _rotationSpeed = 360;
    int _jumpDamageToEnemies = 100;
    float _jumpDuration = 1.7f;
};

/// Charges in a straight line, through whoever is in the way.
class Rugby final : public SlowImmune<VictimKind> {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;

    int _damageToZombies = 20;
    float _runSpeed = 5;
    float _runTime = 4;
    float _runCoolDown = 7;
};

} // namespace game

#pragma once

#include "game/hero/guns/shootable.h"

namespace game {

/// The base of the guns that send one slow projectile, which a wall stops. As with a firearm, the hit is decided as
/// they fire.
class Launcher : public Shootable {
protected:
    /// Metres a second.
    explicit Launcher(float speed) : _speed(speed) {}

    const float _speed;

private:
    void Shoot(const Shot& shot) const final;
    virtual void Send(Ref<Bullet> projectile, Ref<Enemy> enemy, const CastHit& hit, const Shot& shot) const = 0;
};

/// Its blade bounces on from enemy to enemy, once for each grade of the skill.
class SawLauncher final : public Launcher {
public:
    SawLauncher() : Launcher(16) {}

    DamageType GetDamageType(const IZombie& zombie) const override;

private:
    void Send(Ref<Bullet> projectile, Ref<Enemy> enemy, const CastHit& hit, const Shot& shot) const override;

    /// `startEnemy` and up to `count` more. `dist2` is the square of the longest bounce.
    static std::vector<Ref<Enemy>> NextEnemies(Ref<Enemy> startEnemy, int count, float dist2);
    static Ref<Enemy> NextEnemy(const std::vector<Ref<Enemy>>& currentTargets, float dist2);
    static bool IsWall(Vector3 from, Vector3 to);
};

/// Its bolt sticks in the enemy.
class Arbalest final : public Launcher {
public:
    Arbalest() : Launcher(30) {}

private:
    void Send(Ref<Bullet> projectile, Ref<Enemy> enemy, const CastHit& hit, const Shot& shot) const override;
};

/// Whether a blade takes the head off, which it may at any distance.
DamageType DrawBladeDamage();

} // namespace game

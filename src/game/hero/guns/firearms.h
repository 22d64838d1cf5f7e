#pragma once

#include "game/hero/guns/shootable.h"

// Guns whose hits are decided as they fire, and dealt when the tracer arrives.
namespace game {

/// The base of the guns that a wall stops.
class Firearm : public Shootable {
protected:
    /// One bullet with a random spread. It hits the first enemy on its line, or else skips off the ground.
    /// `forward` is the way that the blood flies; without one, the way that the hero faces by then.
    void FireBullet(const Shot& shot, std::optional<Vector3> forward) const;
    /// False for a hit that has no enemy.
    bool SendTracer(const Shot& shot, Vector3 start, const CastHit& hit, std::optional<Vector3> forward,
                    bool isHeard) const;
};

/// May take a head off at close quarters.
class Pistol final : public Firearm {
public:
    DamageType GetDamageType(const IZombie& zombie) const override;

private:
    void Shoot(const Shot& shot) const override { FireBullet(shot, std::nullopt); }
};

class Riffle final : public Firearm {
    void Shoot(const Shot& shot) const override { FireBullet(shot, shot.HeroForward()); }
};

/// Two quick volleys of pellets in a fixed fan. Skills add pellets, and let each pierce more enemies.
class ShortGun final : public Firearm {
public:
    static constexpr int StartBulletsCount = 5;
    static constexpr int GradeBulletsCount = 2;
    static constexpr int StartTargetsCount = 1;
    static constexpr int GradeTargetsCount = 1;

    DamageType GetDamageType(const IZombie& zombie) const override;

private:
    void Shoot(const Shot& shot) const override;
    Routine FireVolleys(Shot shot) const;
    void MakeShot(int shotId, int shotsCount, Vector3 aimPoint, const Shot& shot) const;
};

/// One broad shot through several enemies, and through walls. At close quarters it always takes the head off.
class Sniper final : public Shootable {
public:
    static constexpr int StartTargetsCount = 2;
    static constexpr int GradeTargetsCount = 2;

    DamageType GetDamageType(const IZombie& zombie) const override;

private:
    void Shoot(const Shot& shot) const override;
};

} // namespace game

#pragma once

#include "game/hero/guns/shootable.h"

// Guns that no wall stops.
namespace game {

namespace Guns {

/// A broad beam that hurts everything in it, far past the target.
class Laser final : public Shootable {
    void Shoot(const Shot& shot) const override;
};

} // namespace Guns

/// Burns each enemy in its jet as the flame gets there. The jet starts at the leading hero, whoever fires.
class FlameThrower final : public Shootable {
public:
    DamageType GetDamageType(const IZombie&) const override { return DamageType::Flame; }

private:
    void Shoot(const Shot& shot) const override;
};

/// Strikes its target a moment later, without the on-hit skills. What it kills bursts and leaves no corpse.
class Disintegrator final : public Shootable {
    void Shoot(const Shot& shot) const override;
    static void CheckRemove(IZombie& zombie, Vector3 point);
};

} // namespace game

#pragma once

#include "game/hero/guns/shootable.h"

namespace game {

/// Every melee weapon. It takes over the hero's movement, dashes up to the target and sweeps the ground ahead.
class Sword final : public Shootable {
public:
    static constexpr float Splash = 2;   ///< The radius of the sweep.
    static constexpr float Range = 1.7f; ///< How far from the enemy the dash ends.

    DamageType GetDamageType(const IZombie& zombie) const override;

private:
    void Shoot(const Shot& shot) const override;
    void MakeDamage(const Shot& shot) const;
    static void ShowBlow(const Shot& shot);
};

} // namespace game

#pragma once

#include "game/behaviour/interfaces.h"
#include "game/hero/guns/shootable.h"

namespace game {

class Rocket;

/// Lobbed to where the target is heading. Its blast knocks down everything near. It leaves the hand in silence: the
/// gun's `GunFire` and `HitSound` are those of the landing.
class Grenade : public Shootable {
public:
    static constexpr float FlyTime = 0.7f;
    static constexpr float Splash = 3; ///< The radius of the blast.

    void Bind(Fields& fields) override;

private:
    void Shoot(const Shot& shot) const final;
    virtual LineCommand DamageCommand(Vector3 position, const Shot& shot) const;

    Template<Rocket> _projectile; ///< The look of what is thrown. By default the catalogue's grenade.
};

/// Knocks nobody down, but carries the hero's on-hit skills to everything near.
class FlashBang final : public Grenade {
    LineCommand DamageCommand(Vector3 position, const Shot& shot) const override;
};

} // namespace game

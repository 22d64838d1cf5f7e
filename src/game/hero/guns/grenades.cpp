/*
 * Throws grenades whose landing spot and blast are settled at the throw. Shoot picks the spot,
 * joins the damage, the effect and the sound into one command, and gives it to a pooled rocket
 * that flies there. The two kinds differ only in DamageCommand, which Shoot calls as a virtual.
 */
#include "game/hero/guns/grenades.h"

#include "game/behaviour/casts/damage_casts.h"
#include "game/behaviour/commands/area_commands.h"
#include "game/behaviour/commands/effect_commands.h"
#include "game/behaviour/providers.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/hero/projectiles/rocket.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr float LeadTime = 0.35f;
constexpr float ArcHeight = 2;
constexpr float BlastForce = 1;
constexpr float BlastShake = 0.2f;

} // namespace

REGISTER_CLASS(Grenade);
REGISTER_CLASS(FlashBang);

void Grenade::Bind(Fields& fields) {
    FIELDS(fields, _projectile);
}

void Grenade::Shoot(const Shot& shot) const {
    const SceneObject& hand = *shot.FirePoint();
    // The flight takes 0.7 s but the lead is 0.35 s, so this is where the target should be halfway
    // through the flight. The spot does not follow the target after that.
    const Vector3 spot = shot.Target->NextPosition(LeadTime);
    Pool::Get(_projectile ? _projectile : Visuals().Rocket(RocketTypeId::Grenade), hand.Position())
        ->SetDamageCommand(ExecuteInLine(DamageCommand(spot, shot), CreateEffect(Visual().GunFire, Constant(spot)),
                                         PlaySoundCommand(Visual().HitSound)))
        .Set(FlyTime, spot, ArcHeight);
}

LineCommand Grenade::DamageCommand(Vector3 position, const Shot& shot) const {
    return Explosion(Constant(position), Constant(Splash), Constant(shot.Damage()), BlastForce, nullptr, BlastShake,
                     true);
}

LineCommand FlashBang::DamageCommand(Vector3 position, const Shot& shot) const {
    const auto onHit = Data().InLevelManager().SkillDamageCommands(shot.HeroId);
    std::vector<CopyableCast> casts(onHit.begin(), onHit.end());
    // Comes after the skills' casts in the list. It holds its own copy of the shot, since the
    // caller's reference may be gone when the grenade lands.
    casts.emplace_back(SetDamage([shot] { return shot.Damage(); }));
    return CastInRange(Constant(position), Splash, std::move(casts));
}

} // namespace game

/*
 * Routes a text to the helper for its damage type, at one common size, and makes the last
 * component to wake reachable through a global.
 */
#include "game/hero/effects/damage_shower.h"

#include "game/hero/effects/text_particle_helper.h"

namespace game {
namespace {

Global<Ref<DamageShower>> instance;

} // namespace

REGISTER_CLASS(DamageShower);

Ref<DamageShower> DamageShower::Instance() {
    return *instance;
}

void DamageShower::Bind(Fields& fields) {
    FIELDS(fields, _damageParticles, _default, _ieEnabled);
}

void DamageShower::OnWake() {
    *instance = this;
}

void DamageShower::ShowText(DamageType type, Vector3 position, std::string_view text) const {
    // A type without an entry uses _default; if that is empty too, nothing is shown.
    if (const Ref<TextParticleHelper> helper = _damageParticles.ValueOr(type, _default); helper && _ieEnabled)
        helper->SpawnParticle(text, position, TextParticleHelper::DamageSize);
}

} // namespace game

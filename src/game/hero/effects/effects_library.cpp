/*
 * Looks up effect templates by kind. The fallback may itself be empty, so a caller still has to
 * test the answer, as EffectsManager does.
 */
#include "game/hero/effects/effects_library.h"

#include "game/hero/effects/particle_system_pool_object.h"

namespace game {

void EffectsLibrary::Bind(Fields& fields) {
    FIELDS(fields, _effects, _defaultEffect);
}

Template<ParticleSystemPoolObject> EffectsLibrary::Effect(EffectTypeId typeId) const {
    if (const Template<ParticleSystemPoolObject>* effect = _effects.Find(typeId))
        return *effect;
    Log::Error("No Effect {0} in EffectsLibrary", typeId);
    return _defaultEffect;
}

} // namespace game

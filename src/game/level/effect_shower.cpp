/*
 * A map slot for each kind holds its running effect; adding fills an empty slot, and stopping or
 * removing clears it before acting on the effect.
 */
#include "game/level/effect_shower.h"

#include "game/hero/effects/effects_manager.h"

namespace game {

Ref<ParticleSystemPoolObject> EffectShower::AddEffect(EffectTypeId id, Vector3 position, Ref<SceneObject> parent,
                                                      std::optional<Vector3> direction, float scale) {
    Ref<ParticleSystemPoolObject>& effect = _effects[id];
    // While one is running, the new position, parent, direction and scale are ignored.
    if (!effect)
        effect = EffectsManager::Instance()->Create(id, position, direction, parent, scale);
    return effect;
}

void EffectShower::StopEffect(EffectTypeId id) {
    if (const auto effect = Forget(id))
        effect->Stop();
}

void EffectShower::RemoveEffect(EffectTypeId id) {
    if (const auto effect = Forget(id))
        effect->ReturnToPool();
}

Ref<ParticleSystemPoolObject> EffectShower::Forget(EffectTypeId id) {
    // Yields null if the slot was empty. A new effect can start while the old one dies down.
    return std::exchange(_effects[id], nullptr);
}

} // namespace game

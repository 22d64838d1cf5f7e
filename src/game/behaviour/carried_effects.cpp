/*
 * Tells by the count of returns whether an effect is still the one handed out: taken at 4 and
 * found at 5, it reads as null, and `StopCarriedEffect` leaves it alone.
 */
#include "game/behaviour/carried_effects.h"

#include "game/hero/effects/effects_manager.h"

namespace game {

// The count is read from the member, since the parameter has been moved from.
HeldEffect::HeldEffect(Ref<ParticleSystemPoolObject> effect)
    : _effect(std::move(effect)), _returns(_effect ? _effect->Returns() : 0) {}

Ref<ParticleSystemPoolObject> HeldEffect::Get() const {
    return _effect && _effect->Object().IsActive() && _effect->Returns() == _returns ? _effect : nullptr;
}

HeldEffect CreateCarriedEffect(EffectTypeId effect, const IZombie& zombie, Vector3 indent) {
    const Ref<SceneObject> container = zombie.EffectsContainer();
    return EffectsManager::Instance()->Create(effect, container->Position() + indent, std::nullopt, container);
}

void StopCarriedEffect(const HeldEffect& effect) {
    if (const Ref<ParticleSystemPoolObject> held = effect.Get())
        held->Stop();
}

} // namespace game

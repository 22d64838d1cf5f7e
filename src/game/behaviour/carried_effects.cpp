#include "game/behaviour/carried_effects.h"

#include "game/hero/effects/effects_manager.h"

namespace game {

Ref<ParticleSystemPoolObject> CreateCarriedEffect(EffectTypeId effect, const IZombie& zombie, Vector3 indent) {
    const Ref<SceneObject> container = zombie.EffectsContainer();
    return EffectsManager::Instance()->Create(effect, container->Position() + indent, std::nullopt, container);
}

void StopCarriedEffect(Ref<ParticleSystemPoolObject> effect, const IZombie& zombie) {
    if (effect && effect->Object().IsActive() && effect->Object().Parent() == zombie.EffectsContainer())
        effect->Stop();
}

} // namespace game

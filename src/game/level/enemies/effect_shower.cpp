/*
 * Holds at most one entry per effect kind, and each public method asks `Running` first, which
 * drops an entry whose effect no longer answers. A repeated `AddEffect` therefore gets the earlier
 * effect back and ignores the new position, parent, direction and scale. Stopping or removing a
 * kind that is not running does nothing.
 */
#include "game/level/enemies/effect_shower.h"

#include "game/hero/effects/effects_manager.h"

namespace game {

Ref<ParticleSystemPoolObject> EffectShower::AddEffect(EffectTypeId id, Vector3 position, Ref<SceneObject> parent,
                                                      std::optional<Vector3> direction, float scale) {
    if (const Ref<ParticleSystemPoolObject> running = Running(id))
        return running;
    const Ref<ParticleSystemPoolObject> effect =
        EffectsManager::Instance()->Create(id, position, direction, parent, scale);
    // A failed creation leaves no entry, so the next call tries again.
    if (effect)
        _effects[id] = effect;
    return effect;
}

void EffectShower::StopEffect(EffectTypeId id) {
    if (const Ref<ParticleSystemPoolObject> running = Running(id)) {
        _effects.erase(id);
        running->Stop();
    }
}

void EffectShower::RemoveEffect(EffectTypeId id) {
    if (const Ref<ParticleSystemPoolObject> running = Running(id)) {
        _effects.erase(id);
        running->ReturnToPool();
    }
}

Ref<ParticleSystemPoolObject> EffectShower::Running(EffectTypeId id) {
    const auto kept = _effects.find(id);
    if (kept == _effects.end())
        return nullptr;
    if (const Ref<ParticleSystemPoolObject> effect = kept->second.Get())
        return effect;
    _effects.erase(kept);
    return nullptr;
}

} // namespace game

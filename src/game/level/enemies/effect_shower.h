#pragma once

#include "game/behaviour/carried_effects.h"
#include "game/hero/effects/particle_system_pool_object.h"

#include <map>

namespace game {

/// Keeps one running effect of each kind for its owner, such as a burning that a second fire should not double.
class EffectShower {
public:
    /// The running one of that kind, or else a new one, which is kept. Empty if the effects are at their limit.
    Ref<ParticleSystemPoolObject> AddEffect(EffectTypeId id, Vector3 position, Ref<SceneObject> parent,
                                            std::optional<Vector3> direction, float scale);
    /// Lets the effect of that kind die out, and forgets it.
    void StopEffect(EffectTypeId id);
    /// Takes the effect of that kind away at once, and forgets it.
    void RemoveEffect(EffectTypeId id);

private:
    /// The kept one of that kind, if it is still showing for its owner. One that ended by itself is forgotten.
    Ref<ParticleSystemPoolObject> Running(EffectTypeId id);

    std::map<EffectTypeId, HeldEffect> _effects;
};

} // namespace game

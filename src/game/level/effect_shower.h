#pragma once

#include "game/foundation/prelude.h"

namespace game {

class ParticleSystemPoolObject;

/// Keeps at most one running effect of each kind for its owner.
class EffectShower {
public:
    /// The one that is running, or else a new one.
    Ref<ParticleSystemPoolObject> AddEffect(EffectTypeId id, Vector3 position, Ref<SceneObject> parent,
                                            std::optional<Vector3> direction = std::nullopt, float scale = 1);
    /// Lets it die down.
    void StopEffect(EffectTypeId id);
    /// Takes it away at once.
    void RemoveEffect(EffectTypeId id);

private:
    Ref<ParticleSystemPoolObject> Forget(EffectTypeId id);

    OrderedMap<EffectTypeId, Ref<ParticleSystemPoolObject>> _effects;
};

} // namespace game

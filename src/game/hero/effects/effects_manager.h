#pragma once

#include "game/foundation/components/singleton_behaviour.h"
#include "game/hero/effects/effects_library.h"
#include "game/hero/effects/particle_system_pool_object.h"

#include <deque>
#include <map>

namespace game {

/// Shows particle effects by kind, from copies that it reuses, and limits how many of a kind are alive at once.
class EffectsManager final : public SingletonBehaviour<EffectsManager> {
public:
    static constexpr int POOL_SIZE = 4; ///< Copies of each kind that are made ahead of need.

    void Bind(Fields& fields) override;

    /// The playing copy, or none at the kind's limit. It ends by itself unless it loops; keep it only to stop one
    /// that does. `scale` multiplies the template's, and `isToBack` makes it its parent's first child.
    Ref<ParticleSystemPoolObject> Create(EffectTypeId typeId, Vector3 position,
                                         std::optional<Vector3> direction = std::nullopt,
                                         Ref<SceneObject> parent = nullptr, float scale = 1, bool isToBack = false);
    /// Forgets the idle copies. One that comes back to a kind which has not been asked for since is destroyed.
    void Clear() { _particleSystems.clear(); }

private:
    friend class ParticleSystemPoolObject;

    void OnStart() override;
    /// Empty, after a logged error, if there is none.
    Template<ParticleSystemPoolObject> TemplateOf(EffectTypeId typeId) const;
    void AddItemsToPool(EffectTypeId typeId, int count);
    Ref<ParticleSystemPoolObject> MakeIdleCopy(EffectTypeId typeId, const Template<ParticleSystemPoolObject>& original);
    void ReturnToPool(ParticleSystemPoolObject& copy, EffectTypeId typeId);

    int _maxEffectsCount = 10; ///< Of one kind.
    Asset<EffectsLibrary> _effectsLibrary;
    bool _isCashEffects = true;
    std::map<EffectTypeId, std::deque<Ref<ParticleSystemPoolObject>>> _particleSystems; ///< Idle, oldest first.
    std::map<EffectTypeId, int> _effectsCount; ///< Handed out and not yet back.
};

} // namespace game

#pragma once

#include "game/foundation/ids/effect_type_id.h"
#include "game/foundation/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EffectsManager;

/// One copy of an effect. It plays when it is enabled, and goes back to its manager once its particles are gone, or
/// when the object that carries it is hidden.
class ParticleSystemPoolObject final : public Component {
public:
    /// Ends the emission, which is how a looping effect is ended.
    void Stop();
    /// After that many seconds of game time.
    void Stop(float delay);
    /// At once. Does nothing if it has gone back already.
    void ReturnToPool();

    EffectTypeId TypeId() const { return _effectTypeId; }
    /// How many times it has gone back. A handle kept from its making is its holder's only while this stays the same,
    /// as the manager hands it out again afterwards.
    int Returns() const { return _returns; }
    void SetPool(Ref<EffectsManager> manager, EffectTypeId typeId);
    void SetParent(Ref<SceneObject> parent) { Object().SetParent(parent); }
    void SetPosition(Vector3 position, bool isToBack = false);
    void SetDirection(Vector3 direction) { Object().SetForward(direction); }
    void SetScale(Vector3 localScale) { Object().SetLocalScale(localScale); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    EffectTypeId _effectTypeId = EffectTypeId::Test;
    Ref<EffectsManager> _effectsManager;
    Ref<ParticleSystem> _particleSystem;
    int _returns = 0;
};

} // namespace game

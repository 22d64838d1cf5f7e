#pragma once

#include "game/behaviour/interfaces.h"

namespace game {

class ParticleSystemPoolObject;

/// An effect as it was handed out. It reads as empty once the effect has gone back to its pool, from where it may have
/// passed to somebody else, under the same parent or under none.
class HeldEffect {
public:
    HeldEffect() = default;
    HeldEffect(Ref<ParticleSystemPoolObject> effect);

    /// Null once it has gone back.
    Ref<ParticleSystemPoolObject> Get() const;

private:
    Ref<ParticleSystemPoolObject> _effect;
    int _returns = 0; ///< The effect's count of them when it was handed out.
};

/// Shows an effect that moves with an enemy's body. Empty if too many of its kind are showing.
HeldEffect CreateCarriedEffect(EffectTypeId effect, const IZombie& zombie, Vector3 indent = Vector::Zero);
/// Ends a looping one, unless it has already gone back to its pool.
void StopCarriedEffect(const HeldEffect& effect);

} // namespace game

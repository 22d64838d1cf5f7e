#pragma once

#include "game/behaviour/interfaces.h"

namespace game {

class ParticleSystemPoolObject;

/// Shows an effect that moves with an enemy's body. Empty if too many of its kind are showing.
Ref<ParticleSystemPoolObject> CreateCarriedEffect(EffectTypeId effect, const IZombie& zombie,
                                                  Vector3 indent = Vector::Zero);
/// Ends a looping one, unless it has already gone back to its pool, from where it may have passed to another enemy.
void StopCarriedEffect(Ref<ParticleSystemPoolObject> effect, const IZombie& zombie);

} // namespace game

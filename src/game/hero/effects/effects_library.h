#pragma once

#include "game/foundation/ids/effect_type_id.h"
#include "game/foundation/prelude.h"

namespace game {

class ParticleSystemPoolObject;

/// The template of every kind of effect.
class EffectsLibrary final : public Settings {
public:
    void Bind(Fields& fields) override;

    /// For a kind that it lacks it logs an error, and answers the default effect.
    Template<ParticleSystemPoolObject> Effect(EffectTypeId typeId) const;
    std::vector<EffectTypeId> EffectTypes() const { return _effects.Keys(); }

private:
    OrderedMap<EffectTypeId, Template<ParticleSystemPoolObject>> _effects;
    Template<ParticleSystemPoolObject> _defaultEffect;
};

} // namespace game

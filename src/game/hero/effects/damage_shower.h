#pragma once

#include "game/foundation/ids/level_ids.h"
#include "game/foundation/prelude.h"

namespace game {

class TextParticleHelper;

/// Floats damage numbers and short notices up from combatants, in a style for each kind of damage.
class DamageShower final : public Component {
public:
    /// The last one that has woken.
    static Ref<DamageShower> Instance();

    void Bind(Fields& fields) override;

    void ShowText(DamageType type, Vector3 position, std::string_view text) const;

private:
    void OnWake() override;

    OrderedMap<DamageType, Ref<TextParticleHelper>> _damageParticles;
    Ref<TextParticleHelper> _default;
    bool _ieEnabled = true;
};

} // namespace game

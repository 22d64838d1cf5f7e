#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TextParticleConfig;

/// One style of floating text. Each text is a single particle of its system, with the characters in its custom data.
class TextParticleHelper final : public Component {
public:
    static constexpr float DamageSize = 0.2f;

    /// The one copy of that template in the scene, made when there is none.
    static Ref<TextParticleHelper> GetInstance(const Template<TextParticleHelper>& original);

    void Bind(Fields& fields) override;

    /// `size` multiplies the system's own. While the system is full nothing is shown.
    void SpawnParticle(std::string_view message, Vector3 position, float size);
    void SpawnParticle(std::string_view message, Vector3 position, Color customColor, float size);
    /// These show it at the helper's own position.
    void SpawnParticle(std::string_view message, float size) { SpawnParticle(message, Position(), size); }
    void SpawnParticle(std::string_view message, Color customColor, float size) {
        SpawnParticle(message, Position(), customColor, size);
    }
    void ShowDamage(int damage) { SpawnParticle(std::to_string(damage), DamageSize); }

private:
    void OnWake() override;
    void Emit(std::string_view message, Vector3 position, std::optional<Color> color, float size);

    Asset<TextParticleConfig> config;
    Ref<ParticleSystem> textParticle;
};

} // namespace game

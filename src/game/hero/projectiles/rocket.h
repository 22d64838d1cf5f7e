#pragma once

#include "game/behaviour/interfaces.h"
#include "game/foundation/pool.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A rocket, grenade or fireball. Where its flight ends it hands its command to the leading hero, and that does the
/// damage. Times are seconds.
class Rocket final : public Pooled {
public:
    /// The live ones.
    static std::vector<Ref<Rocket>>& Instances();

    void Bind(Fields& fields) override;

    Rocket& SetDamageCommand(LineCommand command);

    /// Rushes sideways and then dives.
    void Set(Vector3 end, float time);
    /// Thrown in an arc whose top is `upDist` above the end. It faces back at the thrower.
    void Set(float time, Vector3 end, float upDist);
    /// Straight, and faster and faster.
    void SetLinear(Vector3 end, float time);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Launch(const Tween& flight);
    void Arrive();

    Ref<ParticleSystem> _particleSystem; ///< The exhaust, if any.
    float _disableDelay = 1;             ///< For the smoke to die out.
    Ref<SceneObject> _model;             ///< May be empty.
    LineCommand _command;
};

} // namespace game

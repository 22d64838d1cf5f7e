#pragma once

#include "game/foundation/components/initialization_waiter.h"
#include "game/hero/health/health_bar.h"

namespace game {

/// Shows a blob shadow on low quality, and shrinks it away at its owner's death.
class ShadowController final : public InitializationWaiter, public IOnDeath {
public:
    void Bind(Fields& fields) override;

    void OnDeath(DamageType damageType) override;

private:
    void OnWake() override;
    void Enabled() override;
    void Refresh();

    Ref<SceneObject> _shadow;
    Vector3 _startScale = Vector::One;
};

/// Keeps a blob shadow on the ground below its target, and makes it smaller as a bone rises.
class FallowShadowPosition final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<SceneObject> _target;
    Ref<SceneObject> _transform; ///< The shadow; by default its own object.
    Ref<SceneObject> _yCheck;
    float _yCheckPosition = 0;
};

} // namespace game

#pragma once

#include "game/foundation/pool.h"

namespace game {

class VisibilityChecker;

/// A charge that arms when a living enemy comes near, goes off a moment later and returns to the pool. It never hurts
/// the hero. Times are seconds of game time, and ranges metres.
class ProximityCharge : public Pooled {
public:
    static constexpr float CheckTime = 0.1f;

    void Bind(Fields& fields) override;

protected:
    virtual void OnPlanted() {}
    virtual bool IsTriggered() const;
    virtual SoundType ArmingSound() const = 0;
    virtual void GoOff();

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine LieInWait();

    Ref<SceneObject> _toEnableOnActivation; ///< Shown while it is armed.
    float _activationRange = 2;
    float _damageRange = 4;
    float _delay = 1;
    int _damage = 100;
    float _force = 3;
    EffectTypeId _effectTypeId = EffectTypeId::GroundExplosion;
};

class Mine final : public ProximityCharge {
    void OnPlanted() override;
    SoundType ArmingSound() const override { return SoundType::MineActivation; }
};

/// Arms only on screen, and also sets the enemies around it on fire.
class FireBomb final : public ProximityCharge {
public:
    void Bind(Fields& fields) override;

private:
    bool IsTriggered() const override;
    SoundType ArmingSound() const override { return SoundType::FireFlameThrower; }
    void GoOff() override;

    float _flameRange = 5;
    int _damagePerSeccond = 10;
    float _duration = 5; ///< Of the burning.
    Ref<VisibilityChecker> _visibilityChecker;
};

} // namespace game

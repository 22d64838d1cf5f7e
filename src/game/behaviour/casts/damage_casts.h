#pragma once

#include "game/behaviour/carried_effects.h"
#include "game/behaviour/casts/base_cast_command.h"
#include "game/foundation/delegates.h"

namespace game {

/// A hit whose amount and kind are read when it lands.
class SetDamage final : public BaseCastCommand {
public:
    SetDamage(Delegates::GetInt value, Delegates::GetDamageType damageType)
        : _value(std::move(value)), _damageType(std::move(damageType)) {}
    explicit SetDamage(Delegates::GetInt value, DamageType damageType = DamageType::Default)
        : SetDamage(std::move(value), [damageType] { return damageType; }) {}

    bool Execute() override;
    CopyableCast Copy() const override { return SetDamage(_value, _damageType); }

private:
    Delegates::GetInt _value;
    Delegates::GetDamageType _damageType;
};

/// A hit of a share, from 0 to 1, of the enemy's full health, held within bounds.
class SetPercentDamage final : public BaseCastCommand {
public:
    SetPercentDamage(float percent, DamageType damageType) : _percent(percent), _damageType(damageType) {}

    bool Execute() override;
    CopyableCast Copy() const override { return SetPercentDamage(_percent, _damageType); }

private:
    float _percent;
    DamageType _damageType;
};

/// Sets the enemy on fire. It is hurt at once and then at every interval.
class FireBurnCast final : public TimedCast {
public:
    FireBurnCast(float damageInterval, int damagePerSecond, float time)
        : TimedCast(time),
          _damageInterval(damageInterval),
          _damagePerSecondPerSecond(damagePerSecond),
          _damage(RoundToInt(static_cast<float>(damagePerSecond) * damageInterval)) {}

    void OnEnter() override;
    void OnExit() override;
    bool Execute() override;
    CopyableCast Copy() const override { return FireBurnCast(_damageInterval, _damagePerSecondPerSecond, _time); }

private:
    float _damageInterval;
    int _damagePerSecondPerSecond;
    int _damage; ///< Of one tick.
    float _nextDamageTime = 0;
    HeldEffect _effect;
};

/// Spreads a cast to the living enemies around its own, which may be among them; the oldest first.
class Splash final : public BaseCastCommand {
public:
    static constexpr int MaxCount = 9999;

    Splash(float range, CopyableCast command, int maxCount = MaxCount)
        : _range(range), _command(std::move(command)), _maxCount(maxCount) {}

    bool Execute() override;
    CopyableCast Copy() const override { return Splash(_range, _command, _maxCount); }

private:
    float _range;
    CopyableCast _command;
    int _maxCount;
};

/// Plants a bomb on the enemy. The hero's runner keeps the fuse, so the bomb goes off even if the enemy dies first.
class ExplosionWithDelay final : public BaseCastCommand {
public:
    ExplosionWithDelay(int damage, float range, float delay, float shake)
        : _damage(damage), _range(range), _delay(delay), _shake(shake) {}

    bool Execute() override;
    CopyableCast Copy() const override { return ExplosionWithDelay(_damage, _range, _delay, _shake); }

private:
    int _damage;
    float _range;
    float _delay;
    float _shake;
};

} // namespace game

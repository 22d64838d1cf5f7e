#pragma once

#include "game/behaviour/interfaces.h"

// What ails or helps the leading hero for a time. Those that scale a value store the difference that they made, so each
// undoes exactly its own change, however they overlap.
namespace game {

class PlayerController;

/// Multiplies the hero's speed, to no less than 0.
class ChangePlayerSpeed final : public ILineCommand {
public:
    ChangePlayerSpeed(float speed, float duration) : _speed(speed), _duration(duration) {}

    void OnEnter() override;
    void OnExit() override;
    bool Execute() override { return Time::Now() > _endTime; }

private:
    float _speed;
    float _duration;
    Ref<PlayerController> _hero; ///< While the change is in force.
    float _endTime = 0;
    float _bonusSpeed = 0;
};

/// The fever: multiplies the hero's speed and rate of fire, and shows it.
class FiverPlayer final : public ILineCommand {
public:
    FiverPlayer(float bonusForSpeed, float bonusForRate, float duration)
        : _bonusForSpeed(bonusForSpeed), _bonusForRate(bonusForRate), _duration(duration) {}

    void OnEnter() override;
    void OnExit() override;
    bool Execute() override { return Time::Now() > _endTime; }

private:
    float _bonusForSpeed;
    float _bonusForRate;
    float _duration;
    Ref<PlayerController> _hero; ///< While the change is in force.
    float _endTime = 0;
    float _speedBonus = 0;
    float _rateBonus = 0;
};

/// Spreads `damage` over `time` seconds, in ticks of which the first comes at once.
class PlayerPoison final : public BaseLineCommand {
public:
    static constexpr float UpdateTime = 0.5f;

    PlayerPoison(int damage, float time)
        : _damage(RoundToInt(static_cast<float>(damage) / time * UpdateTime)), _time(time) {}

    void OnEnter() override { _endTime = Time::Now() + _time; }
    bool Execute() override;

private:
    int _damage; ///< Of one tick.
    float _time;
    float _endTime = 0;
    float _nextUpdateTime = 0;
};

/// Heals at once and then at every interval, without end.
class PlayerRegeneration final : public BaseLineCommand {
public:
    PlayerRegeneration(int regeneration, float regenerationTime)
        : _regeneration(regeneration), _regenerationTime(regenerationTime) {}

    bool Execute() override;

private:
    int _regeneration;
    float _regenerationTime;
    float _nextRegenerationTime = 0;
};

} // namespace game

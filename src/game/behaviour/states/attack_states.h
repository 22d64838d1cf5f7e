#pragma once

#include "engine/animation/animator_id.h"
#include "game/behaviour/states/movement_states.h"

namespace game {

/// An attack on a living hero within `distance`: runs `command` with the animator flag `hash` held. The cooldown is
/// read anew each time, and counts from when the state was last left, finished or not.
class DistanceCastState final : public ILineState {
public:
    DistanceCastState(LineCommand command, Ref<IZombie> zombie, float distance, Delegates::GetFloat getCoolDown,
                      AnimatorId hash)
        : _command(std::move(command)),
          _zombie(zombie),
          _distance(distance),
          _getCoolDown(std::move(getCoolDown)),
          _hash(hash) {}

    bool IsCanSelect() override;
    void OnEnter() override;
    bool Tick() override { return _command->Execute(); }
    void OnExit() override;

private:
    LineCommand _command;
    Ref<IZombie> _zombie;
    float _distance;
    Delegates::GetFloat _getCoolDown;
    AnimatorId _hash;
    float _lastAttackTime = 0;
};

/// A dash at a hero within `distance`. It ends at the agent's stopping distance.
class FastMoveToPlayerCastState final : public ILineState {
public:
    FastMoveToPlayerCastState(Ref<IZombie> zombie, float distance, float speed, Delegates::GetFloat getCoolDown)
        : _zombie(zombie), _distance(distance), _speed(speed), _getCoolDown(std::move(getCoolDown)) {}

    bool IsCanSelect() override;
    void OnEnter() override;
    bool Tick() override;
    void OnExit() override;

private:
    Ref<IZombie> _zombie;
    float _distance;
    float _speed;
    Delegates::GetFloat _getCoolDown;
    Pace _pace;
    float _nextAttackTime = 0;
};

/// Winds up, charges in a straight line, turns round and screams. The cooldown counts from the wind-up.
class RunLineAttackState final : public ILineState {
public:
    static constexpr float Range = 10;

    RunLineAttackState(Ref<IZombie> zombie, LineCommand effectCommand, LineCommand attackCommand, float cooldown,
                       float time, float speed, int damageToZombies);

    bool IsCanSelect() override;
    void OnEnter() override;
    bool Tick() override { return _command->Execute(); }
    void OnExit() override;

private:
    Ref<IZombie> _zombie;
    float _cooldown;
    LineCommand _command;
    float _nextUseTime = 0;
};

} // namespace game

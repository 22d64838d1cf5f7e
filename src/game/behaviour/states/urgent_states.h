#pragma once

#include "engine/animation/animator_id.h"
#include "game/behaviour/carried_effects.h"
#include "game/behaviour/commands/waits.h"

// States that interrupt an enemy. They are built at the moment of use and handed to `IZombie::SetUrgentState`.
namespace game {

/// Is thrown `distance` metres away from `point` in `time` seconds, lies, and gets up. `up` scales the hop, which is
/// higher the closer the point is. Nothing flinches or stuns the enemy meanwhile.
class FallDown : public ILineState {
public:
    enum class FallDirection { Center, Front, Back, Left, Right };

    FallDown(Ref<IZombie> zombie, Vector3 point, float distance, float time, float up = 1);

    bool IsCanSelect() override { return true; }
    void OnEnter() override;
    bool Tick() override { return _command->Execute(); }
    void OnExit() override;

private:
    FallDirection DirectionOf(Vector3 push) const;

    Ref<IZombie> _zombie;
    Vector3 _point;
    float _distance;
    float _time;
    float _up;
    LineCommand _command;
    bool _isDown = false;
};

/// A fall that an immunity to `FallDown` does not stop.
class FallNoImmunity final : public FallDown {
public:
    using FallDown::FallDown;
};

/// A `FallNoImmunity` if `isForAll`, else a `FallDown`.
LineState MakeFall(bool isForAll, Ref<IZombie> zombie, Vector3 point, float distance, float time);

/// A flinch.
class HitState final : public ILineState {
public:
    HitState(Ref<Animator> animator, float time) : _animator(animator), _command(time) {}

    bool IsCanSelect() override { return true; }
    void OnEnter() override;
    bool Tick() override { return _command.Execute(); }
    void OnExit() override;

private:
    Ref<Animator> _animator;
    Wait _command;
};

/// Stands dazed, or shakes in a crackle of sparks.
class StunState final : public ILineState {
public:
    enum class StunType { Stun, Electric };

    StunState(Ref<IZombie> zombi, float time, StunType hitType = StunType::Stun);

    bool IsCanSelect() override { return true; }
    void OnEnter() override;
    bool Tick() override { return _command.Execute(); }
    void OnExit() override;

private:
    Ref<IZombie> _zombi;
    Ref<Animator> _animator;
    Wait _command;
    AnimatorId _hash; ///< The animator's flag "Stun".
    StunType _hitType;
    float _stunAnimationType; ///< The animator's "Random", which picks the clip.
    float _prevRandom = 0;
    HeldEffect _effect;
};

} // namespace game

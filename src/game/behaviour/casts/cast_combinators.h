#pragma once

#include "game/behaviour/casts/base_cast_command.h"
#include "game/behaviour/step_sequence.h"

namespace game {

/// Runs its casts in order within one frame, up to the first that is unfinished.
class CastAll final : public SideBySide<ICopyableCastCommand> {
public:
    using SideBySide::SideBySide;

    bool Execute() override;
    void UpdateCast() override;
    ICastCommand& SetTarget(Ref<IZombie> target) override;
    CopyableCast Copy() const override;
};

/// Runs its casts one after another, at most one of them in a frame.
class CastInLine final : public StepSequence<ICopyableCastCommand> {
public:
    using StepSequence::StepSequence;

    void UpdateCast() override;
    ICastCommand& SetTarget(Ref<IZombie> target) override;
    CopyableCast Copy() const override;
};

/// Releases a cast on its enemy after a delay.
class CastWithDelay final : public BaseCastCommand {
public:
    CastWithDelay(CopyableCast command, float delay) : _command(std::move(command)), _delay(delay) {}

    void OnEnter() override { _endCastTime = Time::Now() + _delay; }
    bool Execute() override;
    CopyableCast Copy() const override { return CastWithDelay(_command->Copy(), _delay); }

private:
    CopyableCast _command;
    float _delay;
    float _endCastTime = 0;
};

/// Releases the same cast on its enemy at once, and again at every interval of its duration.
class CastWithInterval final : public BaseCastCommand {
public:
    CastWithInterval(CopyableCast command, float duration, float interval)
        : _command(std::move(command)), _duration(duration), _interval(interval) {}

    void OnEnter() override { _endCastTime = Time::Now() + _duration; }
    bool Execute() override;
    CopyableCast Copy() const override { return CastWithInterval(_command->Copy(), _duration, _interval); }

private:
    CopyableCast _command;
    float _duration;
    float _interval;
    float _endCastTime = 0;
    float _nextCastTime = 0;
};

/// Releases a copy of a cast on its enemy with a chance from 0 to 1; with `isAdd`, without the type check.
class ChanceToCast final : public BaseCastCommand {
public:
    ChanceToCast(CopyableCast command, float chance, bool isAdd)
        : _command(std::move(command)), _chance(chance), _isAdd(isAdd) {}

    bool Execute() override;
    CopyableCast Copy() const override { return ChanceToCast(_command, _chance, _isAdd); }
    /// Only copies of one template are, so that the chances of several skills all get their draw on one hit.
    bool IsSameKind(const ICastCommand& other) const override;

private:
    CopyableCast _command; ///< Shared with the copies, and never run itself.
    float _chance;
    bool _isAdd;
};

} // namespace game

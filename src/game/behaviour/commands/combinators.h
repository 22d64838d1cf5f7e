#pragma once

#include "game/behaviour/step_sequence.h"

namespace game {

/// Runs its commands one after another, at most one of them in a frame.
class ExecuteInLine final : public StepSequence<ILineCommand> {
public:
    using StepSequence::StepSequence;
};

/// Runs its commands in order within one frame, up to the first that is unfinished. It remembers nothing, so those
/// before that one run again in the next frame.
class ExecuteAll final : public SideBySide<ILineCommand> {
public:
    using SideBySide::SideBySide;

    bool Execute() override;
};

/// Runs its commands in order within one frame, up to the first that is finished, and is done when one is.
class ExecuteAny final : public SideBySide<ILineCommand> {
public:
    using SideBySide::SideBySide;

    bool Execute() override;
};

/// Lasts as long as its first command, and meanwhile runs the second beside it until that is done.
class WaitFirst final : public ILineCommand {
public:
    WaitFirst(LineCommand waitCommand, LineCommand ignoreCommand)
        : _command(std::move(ignoreCommand)), _waitCommand(std::move(waitCommand)) {}

    void OnEnter() override;
    void OnExit() override;
    bool Execute() override;

private:
    LineCommand _command;
    LineCommand _waitCommand;
    bool _isDone = false;
};

/// Runs a command for `time` seconds, or less if it finishes by itself.
class DoSomeTime final : public ILineCommand {
public:
    DoSomeTime(LineCommand command, float time);

    void OnEnter() override { _command.OnEnter(); }
    void OnExit() override { _command.OnExit(); }
    bool Execute() override { return _command.Execute(); }

private:
    WaitFirst _command;
};

/// Calls `action` every `interval` seconds for `time` seconds, the first time at once. The pace carries over from one
/// run to the next, so a run that follows closely on another waits out the interval first.
class IntervalCall final : public ILineCommand {
public:
    IntervalCall(Action<> action, float interval, float time)
        : _action(std::move(action)), _interval(interval), _time(time) {}

    void OnEnter() override { _endTime = Time::Now() + _time; }
    void OnExit() override {}
    bool Execute() override;

private:
    Action<> _action;
    float _interval;
    float _time;
    float _endTime = 0;
    float _nextCallTime = 0;
};

class EmptyCommand final : public BaseLineCommand {};

/// A callback as a step, with the value that it is to be called with.
template <class T = void>
class CallAction final : public BaseLineCommand {
public:
    CallAction(Action<T> callBack, T t) : _callBack(std::move(callBack)), _t(std::move(t)) {}

    bool Execute() override {
        _callBack(_t);
        return true;
    }

private:
    Action<T> _callBack;
    T _t;
};

/// A callback as a step.
template <>
class CallAction<void> final : public BaseLineCommand {
public:
    explicit CallAction(Action<> action) : _action(std::move(action)) {}

    bool Execute() override;

private:
    Action<> _action;
};

CallAction(Action<>) -> CallAction<void>;
template <class T>
CallAction(Action<T>, T) -> CallAction<T>;

} // namespace game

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
class ExecuteAll final : public ILineCommand {
public:
    explicit ExecuteAll(std::vector<LineCommand> commands) : _commands(std::move(commands)) {}
    template <std::convertible_to<LineCommand>... Commands>
    explicit ExecuteAll(Commands... commands) : _commands{LineCommand(std::move(commands))...} {}

    void OnEnter() override;
    void OnExit() override;
    bool Execute() override;

private:
    std::vector<LineCommand> _commands;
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

class EmptyCommand final : public BaseLineCommand {};

/// A callback as a step.
class CallAction final : public BaseLineCommand {
public:
    explicit CallAction(Action<> action) : _action(std::move(action)) {}
    CallAction(Action<Vector3> callBack, Vector3 point) : _action(Forever(), [callBack, point] { callBack(point); }) {}

    bool Execute() override;

private:
    Action<> _action;
};

} // namespace game

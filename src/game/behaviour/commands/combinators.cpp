/*
 * Steps made out of other steps or of a callback, where Execute returns true once the step is
 * finished and false to be called again.
 */
#include "game/behaviour/commands/combinators.h"

#include "game/behaviour/commands/waits.h"

namespace game {

bool ExecuteAll::Execute() {
    return std::ranges::all_of(Steps(), &ILineCommand::Execute);
}

bool ExecuteAny::Execute() {
    return std::ranges::any_of(Steps(), &ILineCommand::Execute);
}

void WaitFirst::OnEnter() {
    _isDone = false;
    _command->OnEnter();
    _waitCommand->OnEnter();
}

void WaitFirst::OnExit() {
    _command->OnExit();
    _waitCommand->OnExit();
}

bool WaitFirst::Execute() {
    // Once finished, the side command is not run again, and its result does not end the pair.
    if (!_isDone)
        _isDone = _command->Execute();
    return _waitCommand->Execute();
}

DoSomeTime::DoSomeTime(LineCommand command, float time) : _command(Wait(time), std::move(command)) {}

bool IntervalCall::Execute() {
    const float now = Time::Now();
    if (now >= _endTime)
        return true;
    if (now < _nextCallTime)
        return false;
    // Counted from now and not from the time the call was due, so a long frame delays later calls
    // instead of bunching them: with an interval of 1, a call due at 2 but made at 2.3 is followed
    // at 3.3.
    _nextCallTime = now + _interval;
    _action();
    return false;
}

bool CallAction<void>::Execute() {
    _action();
    return true;
}

} // namespace game

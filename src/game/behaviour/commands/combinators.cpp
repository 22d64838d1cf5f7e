#include "game/behaviour/commands/combinators.h"

namespace game {

void ExecuteInLine::OnEnter() {
    _currentCommandIndex = 0;
    _isEntered = false;
}

void ExecuteInLine::OnExit() {
    if (!IsFinished() && _commands[_currentCommandIndex])
        _commands[_currentCommandIndex]->OnExit();
}

bool ExecuteInLine::Execute() {
    if (IsFinished())
        return true;
    if (ILineCommand* command = _commands[_currentCommandIndex].get()) {
        if (!std::exchange(_isEntered, true))
            command->OnEnter();
        if (!command->Execute())
            return false;
        command->OnExit();
        _isEntered = false;
    }
    ++_currentCommandIndex;
    return IsFinished();
}

void ExecuteAll::OnEnter() {
    std::ranges::for_each(_commands, &ILineCommand::OnEnter);
}

void ExecuteAll::OnExit() {
    std::ranges::for_each(_commands, &ILineCommand::OnExit);
}

bool ExecuteAll::Execute() {
    return std::ranges::all_of(_commands, &ILineCommand::Execute);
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
    if (!_isDone)
        _isDone = _command->Execute();
    return _waitCommand->Execute();
}

bool CallAction::Execute() {
    _action();
    return true;
}

} // namespace game

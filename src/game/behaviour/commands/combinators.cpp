#include "game/behaviour/commands/combinators.h"

namespace game {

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

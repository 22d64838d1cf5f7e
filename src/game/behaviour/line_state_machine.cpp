/*
 * Runs one state at a time for a unit. Every entry goes through `SetState`, which exits the old
 * state before it enters the new one. When a state finishes, a waiting urgent state goes first,
 * and the listed ones are asked only if none waits.
 */
#include "game/behaviour/line_state_machine.h"

namespace game {

void LineStateMachine::AddState(LineState state, int index) {
    _states.insert(_states.begin() + Clamp(index, 0, StatesCount()), std::move(state));
}

void LineStateMachine::AddStates(const std::vector<LineState>& states) {
    _states.insert(_states.end(), states.begin(), states.end());
}

void LineStateMachine::Tick() {
    // A state that has been replaced during its own tick has had its exit already.
    if (const LineState state = _currentState; state && state->Tick() && state == _currentState) {
        state->OnExit();
        RemoveUrgentState(state);
        _currentState = nullptr;
        if (const LineState next = GetUrgentState())
            SetState(next);
        else
            FindBetterState();
    }
    FindBetterState();
}

void LineStateMachine::AddUrgentState(LineState state) {
    _urgentStates.push_back(state);
    if (_urgentStates.size() == 1)
        SetState(std::move(state));
}

void LineStateMachine::SetUrgentState(LineState state) {
    ClearUrgentStates();
    AddUrgentState(std::move(state));
}

void LineStateMachine::ClearUrgentStates() {
    // The list is emptied before the exits, so a state that calls back from its `OnExit` finds no
    // urgent states left.
    for (const LineState& state : std::exchange(_urgentStates, {})) {
        state->OnExit();
        if (state == _currentState)
            _currentState = nullptr;
    }
}

void LineStateMachine::SetState(LineState state) {
    if (const LineState previous = _currentState)
        previous->OnExit();
    _currentState = state;
    state->OnEnter();
}

void LineStateMachine::FindBetterState() {
    if (IsUrgentState(_currentState))
        return;
    if (LineState better = GetBetterState())
        SetState(std::move(better));
}

LineState LineStateMachine::GetBetterState() const {
    // The search ends at the current state: with walk, attack and death listed and attack running,
    // only death is asked. With no current state, it can go down the whole list.
    for (auto state = _states.rbegin(); state != _states.rend() && *state != _currentState; ++state)
        if ((*state)->IsCanSelect())
            return *state;
    return nullptr;
}

} // namespace game

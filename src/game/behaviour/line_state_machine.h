#pragma once

#include "game/behaviour/interfaces.h"

namespace game {

/// Chooses what one unit does. A listed state outranks all that stand before it, and takes over as soon as it can be
/// selected; an urgent state interrupts any of them and runs to its end. The owner ticks the machine once a frame.
class LineStateMachine {
public:
    /// The least a machine could ask of a step: to run it until it is done.
    class ICommand {
    public:
        virtual ~ICommand() = default;

        /// True when it has finished.
        virtual bool Execute() = 0;
    };

    const LineState& CurrentState() const { return _currentState; }
    int StatesCount() const { return static_cast<int>(_states.size()); }

    void AddState(LineState state) { _states.push_back(std::move(state)); }
    void AddState(LineState state, int index);
    /// From the lowest to the highest.
    void AddStates(const std::vector<LineState>& states);

    void Tick();

    /// Enters it at once, or after the urgent states that are there already.
    void AddUrgentState(LineState state);
    /// Enters it at once, in place of any other.
    void SetUrgentState(LineState state);
    /// Exits them all, the waiting ones too.
    void ClearUrgentStates();
    /// Forgets the current state without exiting it.
    void ClearCurrentState() { _currentState = nullptr; }

private:
    void SetState(LineState state);
    void FindBetterState();
    LineState GetBetterState() const;
    bool IsUrgentState(const LineState& state) const { return Contains(_urgentStates, state); }
    void RemoveUrgentState(const LineState& state) { RemoveFirst(_urgentStates, state); }
    /// The one that runs, or runs next.
    LineState GetUrgentState() const { return _urgentStates.empty() ? nullptr : _urgentStates.front(); }

    LineState _currentState;
    std::vector<LineState> _states;
    std::vector<LineState> _urgentStates; ///< While there are any, the first is the current state.
};

} // namespace game

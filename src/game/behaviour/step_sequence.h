#pragma once

#include "game/behaviour/interfaces.h"

namespace game {

/// Runs commands, or casts, one after another, at most one of them in a frame. Each is entered just before its first
/// turn; an empty one takes its frame and does nothing. Left early, the sequence exits the pending step, even if that
/// was never entered, and starts from the first at its next entry.
template <class Interface>
class StepSequence : public Interface {
public:
    using Step = Shared<Interface>;

    explicit StepSequence(std::vector<Step> commands) : _commands(std::move(commands)) {}
    template <std::convertible_to<Step>... Commands>
    explicit StepSequence(Commands... commands) : _commands{Step(std::move(commands))...} {}

    void OnEnter() override {
        _currentCommandIndex = 0;
        _isEntered = false;
    }

    void OnExit() override {
        if (Interface* pending = Pending())
            pending->OnExit();
    }

    bool Execute() override {
        if (IsFinished())
            return true;
        if (Interface* pending = Pending()) {
            if (!std::exchange(_isEntered, true))
                pending->OnEnter();
            if (!pending->Execute())
                return false;
            pending->OnExit();
            _isEntered = false;
        }
        ++_currentCommandIndex;
        return IsFinished();
    }

protected:
    const std::vector<Step>& Steps() const { return _commands; }
    Interface* Pending() const { return IsFinished() ? nullptr : _commands[_currentCommandIndex].get(); }

private:
    bool IsFinished() const { return _currentCommandIndex >= _commands.size(); }

    std::vector<Step> _commands;
    size_t _currentCommandIndex = 0;
    bool _isEntered = false;
};

/// Holds commands, or casts, that run side by side within one frame. They are all entered and all exited together;
/// each kind of group says how far a frame goes down the list, and when the group is done.
template <class Interface>
class SideBySide : public Interface {
public:
    using Step = Shared<Interface>;

    explicit SideBySide(std::vector<Step> commands) : _commands(std::move(commands)) {}
    template <std::convertible_to<Step>... Commands>
    explicit SideBySide(Commands... commands) : _commands{Step(std::move(commands))...} {}

    void OnEnter() override { std::ranges::for_each(_commands, &Interface::OnEnter); }
    void OnExit() override { std::ranges::for_each(_commands, &Interface::OnExit); }

protected:
    const std::vector<Step>& Steps() const { return _commands; }

private:
    std::vector<Step> _commands;
};

} // namespace game

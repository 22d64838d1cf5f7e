#pragma once

#include "game/behaviour/interfaces.h"

// Commands that give other commands to the leading hero's runner, where those go on by themselves.
namespace game {

class AddCommandToPlayer final : public BaseLineCommand {
public:
    explicit AddCommandToPlayer(LineCommand command) : _command(std::move(command)) {}

    bool Execute() override;

private:
    LineCommand _command;
};
using PlayerExecuteCommand = AddCommandToPlayer;

class AddCommandsToPlayer final : public BaseLineCommand {
public:
    explicit AddCommandsToPlayer(std::vector<LineCommand> commands) : _commands(std::move(commands)) {}

    bool Execute() override;

private:
    std::vector<LineCommand> _commands;
};

/// Hands the same command over at once, and again at every interval of its duration. If the command still runs when it
/// is due, its turn comes when it has ended.
class CastToPlayerWithInterval final : public BaseLineCommand {
public:
    CastToPlayerWithInterval(LineCommand command, float duration, float interval)
        : _command(std::move(command)), _duration(duration), _interval(interval) {}

    void OnEnter() override { _endTime = Time::Now() + _duration; }
    bool Execute() override;

private:
    LineCommand _command;
    float _duration;
    float _interval;
    float _endTime = 0;
    float _nextCastTime = 0;
};

/// Plays the hero's casting pose with its aim let go, and hands the command over at the moment of the cast.
class PlayerCastCommand final : public ILineCommand {
public:
    explicit PlayerCastCommand(LineCommand command) : _command(std::move(command)) {}

    void OnEnter() override;
    void OnExit() override;
    bool Execute() override;

private:
    LineCommand _command;
    LineCommand _sequence; ///< Built at the entry: skills make this command before there is a hero.
};

/// Starts the hero's casting pose.
class PlayerCallCast final : public BaseLineCommand {
public:
    bool Execute() override;
};

/// Lets go of the hero's aim, or takes it up again. The rig counts these, so they come in pairs.
class ChangeRigControllerState final : public BaseLineCommand {
public:
    explicit ChangeRigControllerState(bool isEnable) : _isEnable(isEnable) {}

    bool Execute() override;

private:
    bool _isEnable;
};

} // namespace game

#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace game {

class ILineCommand;

/// Runs a hero's commands side by side: skills, slows, poisons. They are told apart by their exact class, never by
/// instance, and a class to which the hero is immune cannot run. Each one entered is exited exactly once.
class CommandsExecutor {
public:
    using Command = std::shared_ptr<ILineCommand>;
    using Commands = std::vector<Command>;

    /// With `isOnlyOne` it first removes the oldest of its class.
    void AddCommand(Command command, bool isOnlyOne);
    /// Exits the oldest running command of that one's class, which need not be that one.
    void RemoveCommand(const Command& command);
    /// Whether that very instance is running.
    bool HasCommand(const Command& command) const;
    /// The oldest of that class, or null.
    Command CommandByType(std::type_index type) const;
    Command CommandByType(const Command& command) const;

    /// Also exits the oldest running command of that class.
    void AddImmunityType(std::type_index type);
    void RemoveImmunityType(std::type_index type) { std::erase(_immunityTypes, type); }
    void ClearImmunityTypes() { _immunityTypes.clear(); }

    void ClearCommands(const Commands& commands);
    void ClearCommands();
    void Clear();

    /// Steps every command once, the newest first. One that is added meanwhile waits for the next call.
    void Execute();

private:
    /// One run of a command. A skill's command is entered anew at each change of skills, so the instance will not do.
    struct Entry {
        Command Running;
        uint64_t Serial = 0;

        bool operator==(const Entry&) const = default;
    };

    bool IsImmuneTo(std::type_index type) const;
    bool IsRunning(const Entry& entry) const;
    const Entry* Oldest(std::type_index type) const;
    void Exit(Entry entry);
    void ExitOldest(std::type_index type);

    std::vector<Entry> _commands; ///< Oldest first.
    std::vector<std::type_index> _immunityTypes;
    std::vector<Entry> _walk; ///< Kept for its memory only.
    uint64_t _nextSerial = 0;
};

} // namespace game

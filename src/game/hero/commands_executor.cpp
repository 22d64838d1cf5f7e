/*
 * Keeps the list of running commands and takes each through enter, execute and exit. A command is
 * entered before it joins the list, and a serial number marks that run. Execute steps a snapshot,
 * so commands may add or remove others while they run. Removal by class, by immunity or by
 * finishing goes through Exit.
 */
#include "game/hero/commands_executor.h"

#include "game/behaviour/interfaces.h"

#include <algorithm>
#include <ranges>

namespace game {

void CommandsExecutor::AddCommand(Command command, bool isOnlyOne) {
    if (!command || IsImmuneTo(ClassOf(*command)))
        return;
    if (isOnlyOne)
        RemoveCommand(command);
    // The command is not in the list yet, so whatever its OnEnter adds counts as older than it.
    command->OnEnter();
    _commands.push_back({std::move(command), _nextSerial++});
}

void CommandsExecutor::RemoveCommand(const Command& command) {
    if (command)
        ExitOldest(ClassOf(*command));
}

bool CommandsExecutor::HasCommand(const Command& command) const {
    return std::ranges::find(_commands, command, &Entry::Running) != _commands.end();
}

CommandsExecutor::Command CommandsExecutor::CommandByType(std::type_index type) const {
    const Entry* entry = Oldest(type);
    return entry ? entry->Running : nullptr;
}

CommandsExecutor::Command CommandsExecutor::CommandByType(const Command& command) const {
    // Unlike RemoveCommand, this needs a command that is not null.
    return CommandByType(ClassOf(*command));
}

void CommandsExecutor::AddImmunityType(std::type_index type) {
    if (IsImmuneTo(type))
        return;
    ExitOldest(type);
    _immunityTypes.push_back(type);
}

void CommandsExecutor::ClearCommands(const Commands& commands) {
    for (const Command& command : commands)
        RemoveCommand(command);
}

void CommandsExecutor::ClearCommands() {
    // Walks a copy, since Exit erases from the list and an OnExit may change it too.
    for (const Entry& entry : std::vector(_commands))
        Exit(entry);
    _commands.clear();
}

void CommandsExecutor::Clear() {
    ClearCommands();
    ClearImmunityTypes();
}

void CommandsExecutor::Execute() {
    _walk = _commands;
    // A command that returns true has finished. One that was removed and added again during the
    // walk has a new serial, say 7 in place of 3, so its old entry no longer matches and is
    // skipped.
    for (const Entry& entry : _walk | std::views::reverse)
        if (IsRunning(entry) && entry.Running->Execute())
            Exit(entry);
    _walk.clear();
}

bool CommandsExecutor::IsImmuneTo(std::type_index type) const {
    return Contains(_immunityTypes, type);
}

bool CommandsExecutor::IsRunning(const Entry& entry) const {
    return Contains(_commands, entry);
}

const CommandsExecutor::Entry* CommandsExecutor::Oldest(std::type_index type) const {
    const auto found = std::ranges::find(_commands, type, [](const Entry& entry) { return ClassOf(*entry.Running); });
    return found == _commands.end() ? nullptr : &*found;
}

// Taken by value: ExitOldest passes an element of the very list that is erased from here.
void CommandsExecutor::Exit(Entry entry) {
    // Taken out first, so that nothing which its exit sets off can exit it again.
    if (RemoveFirst(_commands, entry))
        entry.Running->OnExit();
}

void CommandsExecutor::ExitOldest(std::type_index type) {
    if (const Entry* entry = Oldest(type))
        Exit(*entry);
}

} // namespace game

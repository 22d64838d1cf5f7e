/*
 * Checks the order in which CommandsExecutor enters, steps and exits commands. Each fake command
 * writes to one shared diary, and Step() runs the executor once, then returns and empties the
 * diary. A single string therefore shows both what earlier calls did and what the step did, in
 * order.
 */
#include "game/behaviour/interfaces.h"
#include "game/hero/commands_executor.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// Writes its name into a diary: after "+" when entered, after "-" when exited, and bare when stepped.
class Slow : public ILineCommand {
public:
    Slow(std::string& diary, char name) : _diary(diary), _name(name) {}

    void OnEnter() override { _diary += {'+', _name}; }
    void OnExit() override { _diary += {'-', _name}; }
    bool Execute() override {
        _diary += _name;
        return Work();
    }

    // Returning false keeps the command for the next step; true finishes it, and it is then
    // exited.
    std::function<bool()> Work = [] { return false; };

private:
    std::string& _diary;
    char _name;
};

// Adds no behaviour: it exists to have another typeid, so that matching by exact class can be told
// from matching by base.
class Web final : public Slow {
    using Slow::Slow;
};

class CommandsExecutorTest : public testing::Test {
protected:
    template <class T>
    std::shared_ptr<T> Add(char name, bool isOnlyOne = false) {
        const auto command = std::make_shared<T>(_diary, name);
        Executor.AddCommand(command, isOnlyOne);
        return command;
    }
    /// All that has happened since the last call, and in one more step.
    std::string Step() {
        Executor.Execute();
        return std::exchange(_diary, {});
    }

    CommandsExecutor Executor;

private:
    std::string _diary;
};

TEST_F(CommandsExecutorTest, RemovalTakesTheOldestOfTheExactClass) {
    Add<Web>('w');
    Add<Slow>('a');
    const auto newer = Add<Slow>('b');
    // Commands enter in the order added, but are stepped from newest to oldest.
    EXPECT_EQ(Step(), "+w+a+bbaw");
    Executor.RemoveCommand(newer);
    // The instance passed in gives just its class: a leaves although b was named.
    EXPECT_EQ(Step(), "-abw");
    Add<Slow>('c', true);
    // An only-one command first exits its predecessor of the same class; Web stays.
    EXPECT_EQ(Step(), "-b+ccw");
    Executor.ClearCommands();
    EXPECT_EQ(Step(), "-w-c");
}

TEST_F(CommandsExecutorTest, ImmunityStopsTheOldestAndKeepsNewOnesOut) {
    Add<Slow>('a');
    Add<Slow>('b');
    Executor.AddImmunityType(typeid(Slow));
    Executor.AddImmunityType(typeid(Slow));
    Add<Slow>('c', true);
    Add<Web>('w');
    // The first call exits a and the repeated one changes nothing. The refused c does not push out
    // b, despite being an only-one command.
    EXPECT_EQ(Step(), "+a+b-a+wwb");
    Executor.RemoveImmunityType(typeid(Slow));
    Add<Slow>('d');
    // Immunity is not counted, so one removal undoes both additions.
    EXPECT_EQ(Step(), "+ddwb");
}

TEST_F(CommandsExecutorTest, WhatChangesDuringAStepIsExitedOnceAndNotSteppedInIt) {
    const auto slow = Add<Slow>('a');
    slow->Work = [] { return true; };
    const auto web = Add<Web>('w');
    web->Work = [&] {
        Executor.ClearCommands({slow, web});
        Executor.AddCommand(slow, false);
        return true;
    };
    // The newest, w, steps first and exits both. Its true result causes no second exit, and the
    // re-added a waits for the next step.
    EXPECT_EQ(Step(), "+a+ww-a-w+a");
    EXPECT_EQ(Step(), "a-a");
    EXPECT_EQ(Step(), "");
}

} // namespace
} // namespace game

#pragma once

#include "drive/watch.h"
#include "engine/core/log.h"
#include "engine/engine.h"

#include <iosfwd>

namespace drive {

/// A command that could not be carried out, or an expectation that did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a command after its name. Asking for one that is missing or malformed throws `Failure`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string_view> words) : _words(std::move(words)) {}

    size_t Count() const { return _words.size(); }
    std::string_view Word(size_t index) const;
    float Number(size_t index) const;
    /// That word and all after it, as they were written.
    std::string_view From(size_t index) const;

private:
    std::vector<std::string_view> _words;
};

/// Runs the real game by a script, in simulated frames. docs/driver.md lists the commands.
class Driver {
public:
    Driver(engine::Engine& engine, std::ostream& output);

    /// Throws `Failure`, naming the line, at the first command that fails or during which an error is logged.
    void RunScript(std::istream& script, std::string_view name);

    std::ostream& Output() { return _output; }
    /// One frame. Throws if an error has been logged.
    void Step(const std::function<void()>& draw = nullptr);
    /// Seconds of the simulated real clock.
    void Wait(float seconds);
    /// False if the condition does not hold within that time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// Runs just before `kill` ends the process.
    std::function<void()> BeforeKill;
    /// Runs after every frame.
    std::function<void()> AfterStep;
    /// Over the game through every command.
    drive::Watch& Watch() { return _watch; }
    /// Whether the watch looks at the game between frames. A benchmark, which times them, turns it off.
    bool Watches = true;
    /// The `autoplay` commands begun so far.
    int Autoplays = 0;

private:
    void RunLine(std::string_view line);
    void FailOnLoggedError();

    engine::Engine& _engine;
    std::ostream& _output;
    std::string _firstError;
    engine::LogListener _listener;
    drive::Watch _watch;
};

} // namespace drive

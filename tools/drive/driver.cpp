/*
 * Turns the lines of a script into calls of command functions and advances the engine in frames of
 * one fixed simulated length. A line is split into words: the first is looked up in a table, and
 * the rest go to the command as views into that line. A log listener remembers the first error,
 * and the checks after each frame and each command throw it as a `Failure`, to which RunScript
 * adds the script's name and the line.
 */
#include "drive/driver.h"

#include "drive/commands.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

#include <istream>

namespace drive {

using namespace engine;

namespace {

struct Command {
    std::string_view Name;
    size_t MaxArguments;
    void (*Run)(Driver&, const Arguments&);
};

constexpr size_t Any = SIZE_MAX;

// The table sets only the most arguments a command takes. One that is missing shows when the
// command asks for it and `Word` throws.
constexpr Command Commands[] = {
    {"wait", 1, &WaitCommand},       {"until", 2, &UntilCommand},
    {"clock", 1, &ClockCommand},     {"state", 0, &StateCommand},
    {"expect", Any, &ExpectCommand}, {"kill", 0, &KillCommand},
    {"tap", 2, &TapCommand},         {"drag", 5, &DragCommand},
    {"stick", 3, &StickCommand},     {"monkey", 1, &MonkeyCommand},
    {"ui", 0, &UiCommand},           {"shot", 1, &ShotCommand},
    {"cheat", Any, &CheatCommand},   {"autoplay", 2, &AutoplayCommand},
    {"wound", 1, &WoundCommand},
};

// Rounds to the nearest frame, so a time well under half a frame gives none.
int FramesIn(float seconds) {
    return RoundToInt(seconds / static_cast<float>(Engine::SimulatedFrame));
}

} // namespace

std::string_view Arguments::Word(size_t index) const {
    if (index >= _words.size())
        throw Failure("an argument is missing");
    return _words[index];
}

float Arguments::Number(size_t index) const {
    const std::optional<double> number = ParseNumber(Word(index));
    if (!number)
        throw Failure(fmt::format("'{}' is not a number", Word(index)));
    return static_cast<float>(*number);
}

std::string_view Arguments::From(size_t index) const {
    const std::string_view first = Word(index);
    // The words are views into one line, so the text from the start of this one to the end of the
    // last is unbroken and keeps the spaces between. Words from separate strings would break this.
    return {first.begin(), _words.back().end()};
}

Driver::Driver(Engine& engine, std::ostream& output)
    : _engine(engine), _output(output), _listener([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error && _firstError.empty())
              _firstError = line;
      }) {}

void Driver::RunScript(std::istream& script, std::string_view name) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // The words that a command gets point into `line`, so they hold only until the next
            // line is read.
            RunLine(Trim(line));
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}: {}", name, number, Trim(line), error.what()));
        }
    }
}

void Driver::RunLine(std::string_view line) {
    if (line.empty() || line.starts_with('#'))
        return;
    std::vector<std::string_view> words = Split(line, ' ');
    // Several spaces in a row leave empty words behind.
    std::erase(words, "");
    const Command* command = std::ranges::find(Commands, words[0], &Command::Name);
    if (command == std::end(Commands))
        throw Failure("unknown command");
    words.erase(words.begin());
    if (words.size() > command->MaxArguments)
        throw Failure("too many arguments");
    command->Run(*this, Arguments(std::move(words)));
    _output.flush();
    // Catches errors logged by a command that runs no frame.
    FailOnLoggedError();
}

void Driver::Step(const std::function<void()>& draw) {
    _engine.Step(Engine::SimulatedFrame, draw);
    if (Watches)
        _watch.AfterFrame();
    if (AfterStep)
        AfterStep();
    // Comes last, so that the watch and `AfterStep` still get the frame in which an error was
    // logged.
    FailOnLoggedError();
}

void Driver::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames)
        Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. With 0 seconds it
    // is tested once and no frame runs.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::FailOnLoggedError() {
    // Taking the message out clears it, so one error is thrown once and the next can be recorded.
    if (!_firstError.empty())
        throw Failure("an error was logged: " + std::exchange(_firstError, {}));
}

} // namespace drive

#pragma once

#include "drive/driver.h"
#include "engine/engine.h"

#include <filesystem>
#include <sstream>

namespace bench {

/// The real game, started from its loader on the desktop's services, a fresh data folder and a 540 x 960 screen.
/// Only one exists at a time.
class GameRun {
public:
    /// `record` is JSON laid over a new player's record.
    explicit GameRun(std::string_view record);
    GameRun(const GameRun&) = delete;
    ~GameRun();

    drive::Driver& Driver() { return _driver; }
    /// Runs lines of a driver script. What they print is dropped.
    void Drive(std::string_view script);
    /// One frame. When it draws, `draw` is the drawing, finished, in seconds.
    void Step(bool draws = false, double* draw = nullptr);
    /// Taps Play in the menu, and runs undrawn until the hero stands in the level past its opening freeze.
    void EnterLevel();

private:
    std::filesystem::path _dataFolder;
    engine::Engine _engine;
    std::ostringstream _output;
    drive::Driver _driver;
};

/// Seconds between two points of a steady clock.
double SecondsSince(std::chrono::steady_clock::time_point start);

} // namespace bench

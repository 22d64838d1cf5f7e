#pragma once

#include "drive/fingers.h"

namespace drive {

/// Plays by touch alone, with a player's reaction time. It never spends gems and never watches a video.
class Bot {
public:
    explicit Bot(Driver& driver) : _driver(driver) {}

    /// Looks at the game, acts, and lets a moment pass.
    void TakeTurn();

private:
    /// False if no window is waiting for it.
    bool AnswerWindow();
    void Steer();

    Driver& _driver;
    Thumb _thumb;
    engine::Vector3 _heading;
};

} // namespace drive

#pragma once

#include "drive/driver.h"
#include "game/data/record/save_records.h"

namespace campaign {

/// How one try at a day went.
struct Attempt {
    bool IsWon = false;
    float Seconds = 0;      ///< On the player's clock, windows included.
    float LowestHealth = 1; ///< A share of the whole. The bonus wave, where a fall costs little, does not count.
    int Wave = 0;           ///< The last one begun, from 0.
    int Level = 0;
    int Kills = 0;
    int Coins = 0;
};

/// Leaves whatever level is on, and has the bot play the map's present day up to its end screen.
/// Throws `drive::Failure` if the day hangs.
Attempt PlayDay(drive::Driver& driver, game::MapId map, bool walks);

} // namespace campaign

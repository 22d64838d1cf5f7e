#pragma once

#include "drive/driver.h"
#include "game/data/record/save_records.h"

#include <filesystem>

namespace campaign {

struct Plan {
    int Days = std::numeric_limits<int>::max(); ///< It stops after winning this many.
    int Attempts = 8;                           ///< At one day, before it gives up.
    bool KeepsGear = false;                     ///< Whether it plays with what it started with.
    bool StandsStill = false;
    bool IsSurvival = false; ///< One run of survival in place of the campaign.
    game::GunId Favourite = game::GunId::None;
    int ComparedGunsLevel = 0; ///< If above 0, the present day is played once with each gun at this level instead.
    std::filesystem::path RecordsFolder; ///< Where to keep the record from before each day, if anywhere.
};

/// Has the bot play on from where the player's record stands, and prints a Markdown table with a row for each day.
/// Throws `drive::Failure` if it gives a day up.
void Play(drive::Driver& driver, const Plan& plan);
/// Has the bot play the present day once with each gun alone, at the plan's level and with the rest of the gear as it
/// stands, and prints a Markdown table with a row for each gun.
void CompareGuns(drive::Driver& driver, const Plan& plan);

} // namespace campaign

#pragma once

#include "game/data/record/save_records.h"

#include <set>

// What a player does in the menu between two days, through the operations that the menu uses. It takes no daily
// rewards, tasks or free packs, so a real player is always a little richer.
namespace campaign {

/// Opens chests for gems, puts on the best that is owned and upgrades it, the gun first. `favourite` is carried
/// whenever it is owned; `None` leaves the choice free. A gun that has been `beaten` is carried only if all have.
void Outfit(game::GunId favourite, const std::set<game::GunId>& beaten = {});
/// Pays for a day, after moving the calendar on until there is energy enough.
void SpendEnergy();
/// As "AK 7, 240 hp".
std::string DescribeGear();

} // namespace campaign

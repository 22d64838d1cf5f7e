#pragma once

#include "game/foundation/ids/ids.h"

#include <vector>

/// Reasons to lead the player to the inventory. They are about the active hero.
namespace game::InventoryBusiness {

bool CanUpgradeGun(const std::vector<GunId>& guns);
bool CanUpgradeAttachmentOn(const std::vector<GunId>& guns);
bool CanUpgradeWornItem();
/// The player owns a second gun, and has yet to be shown how to equip one.
bool HasUntriedGun();

} // namespace game::InventoryBusiness

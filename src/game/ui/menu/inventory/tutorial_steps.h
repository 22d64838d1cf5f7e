#pragma once

#include "game/foundation/prelude.h"

/// What the inventory's one-time lessons share: pointing at the next thing to tap, and telling analytics.
namespace game::TutorialSteps {

constexpr std::string_view GunGraded = "gun_graded";
constexpr std::string_view FirstGunEquipped = "first_gun_equipped";
constexpr std::string_view SecondGunEquipped = "second_gun_equipped";
constexpr std::string_view GunToolEquipped = "gun_tool_equipped";
constexpr std::string_view ItemGraded = "item_graded";
constexpr std::string_view ItemEquipped = "item_equipped";

/// The highlight takes the tap itself, so `onClose` does what the tap would have. It also runs when the player waits
/// too long. A pointer is ignored while another is shown.
void PointAt(const Component& target, Action<> onClose);

void LogStart(std::string_view step);
void LogComplete(std::string_view step);

/// Whether the lesson of levelling up a gun is due for this one: it is affordable, and the player has learnt to equip.
bool IsGradeGunDue(GunId gun);

} // namespace game::TutorialSteps

#pragma once

#include "engine/scene/component.h"

#include <span>

namespace drive {

/// The card that a player who knows the game would take, going by the names on them. Empty if there is none.
engine::Ref<engine::Component> ChooseSkill(std::span<const engine::Ref<engine::Component>> cards);

} // namespace drive

#pragma once

#include "engine/scene/component.h"

#include <span>
#include <unordered_map>

namespace drive {

/// The game's running components at one moment, by their exact class. One walk of the world serves a whole turn.
class Sight {
public:
    Sight();

    /// Empty also for a name that is no class.
    std::span<const engine::Ref<engine::Component>> All(std::string_view className) const;

private:
    std::unordered_map<std::string_view, std::vector<engine::Ref<engine::Component>>> _components;
};

} // namespace drive

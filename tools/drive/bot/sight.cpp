/*
 * Walks the active objects of the world once and files each running component under the name of
 * its exact class, so later lookups read that snapshot and never search the world again.
 */
#include "drive/bot/sight.h"

#include "engine/scene/world.h"

namespace drive {

using namespace engine;

Sight::Sight() {
    // Keyed by type first, so that the class name is looked up once for each type and not for each
    // component.
    std::unordered_map<const std::type_info*, std::vector<Ref<Component>>> byType;
    World::ForEachComponent(Search::ActiveOnly, [&](Component& component) {
        if (component.IsRunning())
            byType[&typeid(component)].emplace_back(component);
    });
    for (auto& [type, components] : byType)
        _components.emplace(Classes::NameOf(*type), std::move(components));
}

std::span<const Ref<Component>> Sight::All(std::string_view className) const {
    const auto found = _components.find(className);
    return found == _components.end() ? std::span<const Ref<Component>>() : found->second;
}

} // namespace drive

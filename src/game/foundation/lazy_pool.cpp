/*
 * Keeps the items it has made in one list, where being inactive is what marks an item as free for
 * reuse.
 */
#include "game/foundation/lazy_pool.h"

namespace game {

REGISTER_CLASS(LazyPool);

void LazyPool::Clear() {
    for (const auto& [type, item] : _pool)
        if (item)
            item->SetActive(false);
}

SceneObject& LazyPool::Take(std::type_index type, const Template<>& original, Ref<SceneObject> container) {
    // Entries whose reference is empty are passed over but stay in the list.
    const auto idle = std::ranges::find_if(
        _pool, [type](const auto& entry) { return entry.first == type && entry.second && !entry.second->IsActive(); });
    SceneObject& item =
        idle != _pool.end() ? *idle->second : *_pool.emplace_back(type, original.Instantiate(container)).second;
    item.SetActive(true);
    return item;
}

void LazyPoolDisableChecker::OnDisable() {
    if (!_isQuit)
        Disabled();
}

} // namespace game

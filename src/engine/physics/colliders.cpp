/*
 * Files enabled colliders by layer, and the triggers among them a second time, for queries and the
 * simulation to walk.
 */
#include "engine/physics/colliders.h"

namespace engine {
namespace {

Global<std::array<std::vector<Collider*>, 32>> byLayer;
Global<std::vector<Collider*>> triggers;

} // namespace

std::vector<Collider*>& Colliders::On(Layer layer) {
    return (*byLayer)[layer.Index];
}

const std::vector<Collider*>& Colliders::Triggers() {
    return *triggers;
}

void Colliders::Add(Collider& collider) {
    // Kept so that `Remove` looks in the same list even if the object has changed its layer since.
    collider._layer = collider.Object().GetLayer();
    collider._listIndex = On(collider._layer).size();
    On(collider._layer).push_back(&collider);
    if (collider.IsTrigger())
        triggers->push_back(&collider);
}

void Colliders::Remove(Collider& collider) {
    std::vector<Collider*>& list = On(collider._layer);
    // The last entry fills the gap, which spares a search but does not keep the list's order.
    list.back()->_listIndex = collider._listIndex;
    list[collider._listIndex] = list.back();
    list.pop_back();
    if (collider.IsTrigger())
        std::erase(*triggers, &collider);
}

} // namespace engine

#include "game/foundation/events/event_manager.h"

#include <unordered_map>

namespace game {
namespace {

/// Each record type's channel, by the record's exact type.
Global<std::unordered_map<std::type_index, std::unique_ptr<Trackable>>> s_Events;

} // namespace

void EventManager::Clear() {
    s_Events->clear();
}

std::unique_ptr<Trackable>& EventManager::Slot(std::type_index type) {
    return (*s_Events)[type];
}

void EventManager::RequireHandler(bool isPresent) {
    if (!isPresent)
        throw std::invalid_argument("An event listener needs a handler");
}

} // namespace game

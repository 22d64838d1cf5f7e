#include "game/foundation/events/event_manager.h"

#include <unordered_map>

namespace game {
namespace {

Global<std::unordered_map<std::type_index, std::unique_ptr<Trackable>>> channels;

} // namespace

void EventManager::Clear() {
    channels->clear();
}

std::unique_ptr<Trackable>& EventManager::Slot(std::type_index type) {
    return (*channels)[type];
}

void EventManager::RequireHandler(bool isPresent) {
    if (!isPresent)
        throw std::invalid_argument("An event listener needs a handler");
}

} // namespace game

#pragma once

#include "game/foundation/prelude.h"

#include <typeindex>

namespace game {

/// The base of the records on the bus. A record is a plain aggregate that lives for one delivery.
struct GameEvent {};

/// The program-wide bus, through which components tell each other what happened without knowing each other:
///
///     Listen(Bus<EventTakeGold>(), &CoinCounter::OnTakeGold); // in a component, until it is next disabled
///     Broadcast(EventTakeGold{.Count = 10});
///
/// Each record type is an `Event` of its own and follows its rules: delivery is immediate, in the order of
/// subscription, to the handlers of exactly that type. Subscriptions outlast scene changes, but not their owners.
class EventManager {
public:
    template <std::derived_from<GameEvent> T>
    static Event<const T&>& Channel() {
        std::unique_ptr<Trackable>& channel = Slot(typeid(T));
        if (!channel)
            channel = std::make_unique<Event<const T&>>();
        return static_cast<Event<const T&>&>(*channel);
    }

    /// For listeners that are not components, or that listen for longer than they are enabled.
    template <class T>
    static void AddListener(Action<const T&> handler) {
        RequireHandler(static_cast<bool>(handler));
        Channel<T>().Add(std::move(handler));
    }
    template <class T>
    static void RemoveListener(const Action<const T&>& handler) {
        RequireHandler(static_cast<bool>(handler));
        Channel<T>().Remove(handler);
    }

    template <class T>
    static void Broadcast(const T& event) {
        Channel<T>().Raise(event);
    }

    /// Forgets every subscription.
    static void Clear();

private:
    static std::unique_ptr<Trackable>& Slot(std::type_index type);
    static void RequireHandler(bool isPresent);
};

template <class T>
Event<const T&>& Bus() {
    return EventManager::Channel<T>();
}

template <class T>
void Broadcast(const T& event) {
    EventManager::Broadcast(event);
}

} // namespace game

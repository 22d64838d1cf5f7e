#pragma once

#include "engine/core/action.h"

#include <vector>

namespace engine {

/// A list of handlers, called in the order they were added. Raising walks a snapshot, so a change made by a handler
/// counts from the next time, and a handler may even destroy the event. Adding a handler twice or removing an absent
/// one does nothing. What a handler throws ends the walk and reaches the raiser.
template <class... Args>
class Event : public Trackable {
public:
    using Handler = Action<Args...>;

    /// False if the handler was there already.
    bool Add(Handler handler) {
        if (_handlers)
            for (const Handler& present : *_handlers)
                if (present == handler)
                    return false;
        Edit().push_back(std::move(handler));
        return true;
    }
    template <class O, class F>
    bool Add(const O& owner, F call) {
        return Add(Handler(owner, std::move(call)));
    }

    void Remove(const Handler& handler) { std::erase(Edit(), handler); }
    template <class O, class M>
    void Remove(const O& object, M method) {
        Remove(Handler(object, method));
    }
    void RemoveAll(Owner owner) {
        std::erase_if(Edit(), [owner](const Handler& handler) { return handler.GetOwner() == owner; });
    }
    void Clear() { _handlers = nullptr; }

    void Raise(Args... args) const {
        if (const auto snapshot = _handlers)
            for (const Handler& handler : *snapshot)
                handler(args...);
    }

private:
    /// The list, apart from any walk in progress and rid of handlers whose owners have gone.
    std::vector<Handler>& Edit() {
        if (_handlers.use_count() != 1)
            _handlers = std::make_shared<std::vector<Handler>>(_handlers ? *_handlers : std::vector<Handler>());
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler; });
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

/// Handlers added to any number of events, to be taken off again all together.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class... Args>
    void Add(Event<Args...>& event, std::type_identity_t<Action<Args...>> handler) {
        if (event.Add(handler))
            _removals.emplace_back([event = Ref(&event), handler = std::move(handler)] {
                if (event)
                    event->Remove(handler);
            });
    }

    void Clear() {
        for (const auto& remove : _removals)
            remove();
        _removals.clear();
    }

private:
    std::vector<std::function<void()>> _removals;
};

} // namespace engine

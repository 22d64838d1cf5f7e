#pragma once

#include "engine/content/fields.h"
#include "engine/core/event.h"

// Fields that point at other objects of the same scene or template. docs/content.md explains the paths.
namespace engine {

/// An event to which content may add calls: `[{target: Lamp, call: Blinker.Blink, value: 3}]`. The target is the
/// component's own object unless given. Without a `value` the method gets the event's argument. `call: SetActive`
/// switches the target itself.
template <class... Args>
class BoundEvent : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1);
};

namespace detail {

using IsWanted = bool (*)(Trackable*);

/// What the path names: the object if it is wanted, else its first component that is.
Trackable* Resolve(const Node& path, const Reading& reading, const std::type_info& type, IsWanted isWanted);
/// The same for a list of paths, or a single one. A path that ends in "*" names every match.
std::vector<Trackable*> ResolveAll(const Node& paths, const Reading& reading, const std::type_info& type,
                                   IsWanted isWanted);
std::vector<Action<int>> ReadBindings(const Node& list, const Reading& reading);

template <class T>
bool IsA(Trackable* candidate) {
    return dynamic_cast<T*>(candidate) != nullptr;
}

} // namespace detail

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Node& node, const Reading& reading) {
        ref = node.IsNull() ? nullptr : dynamic_cast<T*>(detail::Resolve(node, reading, typeid(T), &detail::IsA<T>));
    }
};

template <class T>
struct Codec<std::vector<Ref<T>>> {
    static void Read(std::vector<Ref<T>>& refs, const Node& node, const Reading& reading) {
        refs.clear();
        for (Trackable* target : detail::ResolveAll(node, reading, typeid(T), &detail::IsA<T>))
            refs.emplace_back(dynamic_cast<T*>(target));
    }
};

template <class... Args>
struct Codec<BoundEvent<Args...>> {
    static void Read(BoundEvent<Args...>& event, const Node& node, const Reading& reading) {
        for (const Action<int>& call : detail::ReadBindings(node, reading))
            event.Add(&event, [call](Args... argument) { call((static_cast<int>(argument) + ... + 0)); });
    }
};

} // namespace engine

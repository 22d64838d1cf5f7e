#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace engine {

namespace detail {
/// The present generation of every slot. Slot 0 belongs to nobody and never matches.
extern const uint32_t* Generations;
[[noreturn]] void ThrowEmptyRef(const char* type);
} // namespace detail

/// Who an object is. Never given out twice, so it can be compared and tested after the object has gone.
struct Identity {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    bool IsAlive() const { return detail::Generations[Slot] == Generation; }
    bool operator==(const Identity&) const = default;
};

/// The base of whatever a `Ref` points at, or owns a listener, tween or task. A copy is somebody else.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    Identity GetIdentity() const { return _identity; }

private:
    Identity _identity;
};

/// The owner for callbacks of static services, which capture nothing that can die. It lasts until shutdown.
Trackable* Forever();

/// What using an empty `Ref` throws.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A weak handle: it reads as empty once its target is destroyed, and throws when used while empty.
/// `T` is a `Trackable`, or an interface of one. It need be complete only where a handle is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (!target)
            return;
        if constexpr (std::derived_from<T, Trackable>)
            _identity = static_cast<const Trackable*>(target)->GetIdentity();
        else
            _identity = dynamic_cast<const Trackable&>(*target).GetIdentity();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _identity(other.GetIdentity()) {}

    /// The target, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return _identity.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _identity.IsAlive(); }
    T& operator*() const {
        if (!_identity.IsAlive())
            detail::ThrowEmptyRef(typeid(T*).name());
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Identity GetIdentity() const { return _identity; }

    /// All empty handles are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Identity _identity;
};

/// Names, in one parameter type, the object whose death drops a callback: pass `this` or a `Ref`.
struct Owner : Identity {
    Owner() = default;
    Owner(const Trackable* owner) : Identity(owner ? owner->GetIdentity() : Identity()) {}
    template <class T>
    Owner(const Ref<T>& owner) : Identity(owner.GetIdentity()) {}
};

} // namespace engine

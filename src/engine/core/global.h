#pragma once

#include <utility>

namespace engine {

/// Destroys the value of every `Global`, newest first. The engine does this when it shuts down.
void ResetGlobals();

namespace detail {
void RememberGlobal(void* global, void (*reset)(void*));
}

/// Process-wide state. It is made at first use and forgotten when the engine shuts down, so that the next engine in
/// the same process starts a fresh game.
template <class T>
class Global {
public:
    constexpr Global() = default;
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    T& operator*() { return _value ? *_value : Make(); }
    T* operator->() { return &**this; }

private:
    T& Make() {
        _value = new T();
        detail::RememberGlobal(this,
                               [](void* self) { delete std::exchange(static_cast<Global*>(self)->_value, nullptr); });
        return *_value;
    }

    T* _value = nullptr;
};

} // namespace engine

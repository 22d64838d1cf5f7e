#pragma once

#include "engine/core/ref.h"

#include <array>
#include <cstring>
#include <memory>

namespace engine {

/// A callback with an owner: `{this, &Door::Open}` or `{this, [this] { Open(); }}`. Calling one that is empty, or whose
/// owner has been destroyed, does nothing. It may be replaced while it runs. A callable that takes no arguments
/// serves for any `Args`.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class F>
        requires(std::invocable<F&, Args...> || std::invocable<F&>) && (!std::is_member_pointer_v<F>)
    Action(Owner owner, F call) : _owner(owner), _body(std::make_shared<Body>()) {
        if constexpr (std::invocable<F&, Args...>)
            _body->Call = std::move(call);
        else
            _body->Call = [call = std::move(call)](Args...) mutable { call(); };
    }

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Action(T* object, M method) : _owner(object), _body(std::make_shared<Body>()) {
        _body->Method = BytesOf(method);
        _body->Call = [object, method]([[maybe_unused]] Args... args) {
            if constexpr (std::invocable<M, T*, Args...>)
                (object->*method)(std::forward<Args>(args)...);
            else
                (object->*method)();
        };
    }

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Action(const Ref<T>& object, M method) : Action(&*object, method) {}

    explicit operator bool() const { return _owner.IsAlive(); }

    void operator()(Args... args) const {
        if (!_owner.IsAlive())
            return;
        const std::shared_ptr<Body> held = _body;
        held->Call(std::forward<Args>(args)...);
    }

    Owner GetOwner() const { return _owner; }

    /// The same method of the same object, or copies of one closure.
    bool operator==(const Action& other) const {
        if (_body == other._body)
            return true;
        return _body && other._body && _owner == other._owner && _body->Method != MethodBytes() &&
               _body->Method == other._body->Method;
    }

private:
    using MethodBytes = std::array<uintptr_t, 2>;

    struct Body {
        std::function<void(Args...)> Call;
        MethodBytes Method{};
    };

    template <class M>
    static MethodBytes BytesOf(M method) {
        static_assert(sizeof method <= sizeof(MethodBytes));
        MethodBytes bytes{};
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }

    Owner _owner;
    std::shared_ptr<Body> _body;
};

} // namespace engine

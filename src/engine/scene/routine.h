#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

class Wait;

namespace detail {
struct RoutineRun;
}

/// Work that spans frames, written as a coroutine. Start it with `Component::StartRoutine` or `StartTask`, or
/// `co_await` it from another routine. Inside, `co_await` one of the waits below.
///
/// Its arguments must be values, and it must not be a lambda with captures: neither would survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        };

        detail::RoutineRun* Run = nullptr;
        Handle Caller;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend struct detail::RoutineRun;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine waits for. A wait that does not end at once is looked at again once a frame, from the next on.
class [[nodiscard]] Wait {
public:
    enum class Clock { Frames, Game, Unscaled, Real };

    Wait(Clock clock, float seconds);
    explicit Wait(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool IsOver() const;
    bool await_ready() const { return _condition && _condition(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    Clock _clock = Clock::Frames;
    float _end = 0;
    std::function<bool()> _condition;
};

inline Wait NextFrame() {
    return {Wait::Clock::Frames, 0};
}
/// Game time. Zero or less waits one frame, also at time scale 0.
inline Wait Seconds(float seconds) {
    return {Wait::Clock::Game, seconds};
}
inline Wait UnscaledSeconds(float seconds) {
    return {Wait::Clock::Unscaled, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Clock::Real, seconds};
}
/// Goes on at once if the condition already holds.
inline Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}
inline Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait. Stopping one that has ended does nothing.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineRun> _run;
};

/// Runs `routine` at once up to its first wait, and from then on until it ends or `owner` is destroyed.
RoutineHandle StartTask(Owner owner, Routine routine);

/// The frame loop's side of routines.
class Routines {
    friend class Component;
    friend class Engine;
    friend RoutineHandle StartTask(Owner, Routine);

    /// `onStart` gets the handle before the routine runs, so that it can be stopped from inside.
    static RoutineHandle Start(Owner owner, Routine routine, const std::function<void(RoutineHandle)>& onStart);
    static void Advance();
    static void StopAll();
};

} // namespace engine

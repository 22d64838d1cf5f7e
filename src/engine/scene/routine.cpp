/*
 * Runs coroutines across frames. Start runs a routine up to its first wait, and Advance later
 * resumes those whose wait is over. Each run owns its outermost routine and tracks the innermost
 * one, which is the one to resume; awaiting a routine moves that mark inwards, and finishing moves
 * it back to the caller. Stopping only sets a flag while the routine executes, and its frames are
 * destroyed once control has returned.
 */
#include "engine/scene/routine.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <optional>
#include <vector>

namespace engine {

struct detail::RoutineRun {
    Owner RunsFor;
    std::optional<Routine> Outermost; ///< Its frame holds the frames of the routines it awaits.
    Routine::Handle Innermost;
    // Points at the awaited Wait, which lives in the suspended frame until that is resumed.
    const Wait* Waiting = nullptr;
    int64_t WaitingSince = 0; ///< A frame number.
    bool IsExecuting = false;
    bool IsStopped = false;

    RoutineRun(Owner owner, Routine routine)
        : RunsFor(owner), Outermost(std::move(routine)), Innermost(Outermost->_handle) {
        Innermost.promise().Run = this;
    }

    bool IsRunning() const { return !IsStopped && RunsFor.IsAlive(); }

    void Stop() {
        IsStopped = true;
        // A coroutine must be suspended when its frame is destroyed. If it stops itself, Advance
        // calls Stop again after control returns.
        if (!IsExecuting)
            Outermost.reset();
    }

    void Advance() {
        // Stays true if anything below throws, so a failing routine or wait condition ends the
        // run.
        bool isOver = true;
        IsExecuting = true;
        Guarded("a routine", [&] {
            if ((!Waiting || Waiting->IsOver()) && !IsStopped) {
                Innermost.resume();
                if (Outermost->_handle.done()) {
                    // Rethrows what the outermost routine failed with, so that Guarded gets to see
                    // it.
                    Outermost->await_resume();
                    return;
                }
            }
            isOver = IsStopped;
        });
        // Must be cleared before Stop, which would otherwise leave the frames alive.
        IsExecuting = false;
        if (isOver)
            Stop();
    }
};

namespace {

using detail::RoutineRun;

Global<std::vector<std::shared_ptr<RoutineRun>>> runs;

float ClockNow(Wait::Clock clock) {
    return clock == Wait::Clock::Game ? Time::Now() : clock == Wait::Clock::Unscaled ? Time::Unscaled() : Time::Real();
}

} // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    // The outermost routine has no caller, and a stopped run must not go on in one; in both cases
    // control returns to Advance.
    if (!promise.Caller || promise.Run->IsStopped)
        return std::noop_coroutine();
    return promise.Run->Innermost = promise.Caller;
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const {
    RoutineRun* run = caller.promise().Run;
    if (run->IsStopped)
        return std::noop_coroutine();
    // An awaited routine has not begun yet: it learns its run and caller here, and returning its
    // handle starts it.
    _handle.promise().Run = run;
    _handle.promise().Caller = caller;
    return run->Innermost = _handle;
}

void Routine::await_resume() const {
    if (_handle.promise().Failure)
        std::rethrow_exception(_handle.promise().Failure);
}

// Zero or less switches to the frame clock, whose waits are over at the next look.
Wait::Wait(Clock clock, float seconds) : _clock(seconds > 0 ? clock : Clock::Frames), _end(ClockNow(clock) + seconds) {}

bool Wait::IsOver() const {
    return _condition ? _condition() : _clock == Clock::Frames || ClockNow(_clock) >= _end;
}

void Wait::await_suspend(Routine::Handle routine) const {
    routine.promise().Run->Waiting = this;
    // Advance skips waits begun in the current frame: NextFrame awaited in frame 10 resumes in
    // frame 11, not earlier.
    routine.promise().Run->WaitingSince = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock())
        run->Stop();
}

RoutineHandle StartTask(Owner owner, Routine routine) {
    return Routines::Start(owner, std::move(routine), [](const RoutineHandle&) {});
}

RoutineHandle Routines::Start(Owner owner, Routine routine, const std::function<void(RoutineHandle)>& onStart) {
    if (!owner.IsAlive())
        return {};
    // A copy of the pointer, because the routine may start others and make the list reallocate
    // while it runs.
    const auto run = runs->emplace_back(std::make_shared<RoutineRun>(owner, std::move(routine)));
    onStart(RoutineHandle(run));
    run->Advance();
    return RoutineHandle(run);
}

void Routines::Advance() {
    // The count is fixed first: routines started during the walk have already run to their first
    // wait. Ended ones are erased only afterwards, so the indices hold.
    for (size_t i = 0, count = runs->size(); i < count; ++i) {
        RoutineRun& run = *(*runs)[i];
        if (!run.IsRunning())
            run.Stop();
        else if (run.WaitingSince < Time::Frame())
            run.Advance();
    }
    std::erase_if(*runs, [](const auto& run) { return run->IsStopped; });
}

void Routines::StopAll() {
    // The list is emptied first, so a routine started by a destructor in a dying frame does not
    // disturb this walk.
    for (const auto& run : std::exchange(*runs, {}))
        run->Stop();
}

} // namespace engine

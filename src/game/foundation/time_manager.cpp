#include "game/foundation/time_manager.h"

#include "engine/core/global.h"
#include "game/data/data_manager.h"

#include <algorithm>
#include <optional>

namespace game {
namespace {

struct Hold {
    TimeHold By;
    float Scale;
};

struct Waiting {
    TimeHold By;
    bool IsHoldsCall; ///< A hold's call goes when the hold does.
    Action<> Call;
};

struct State {
    std::vector<Hold> Holds;
    std::vector<Waiting> Calls;    ///< For when the scale gets where it is going.
    std::optional<float> RunScale; ///< Empty: the game speed.
    float EaseEnd = 0;             ///< Unscaled seconds at which the running ease arrives.
};

Global<State> state;

float RunSpeed() {
    if (state->RunScale)
        return *state->RunScale;
    return DataManager::Instance() ? Data().InLevelManager().DefaultGameSpeed : 1;
}

/// Read as the ease goes, so that a new game speed is followed on the way.
float Target() {
    float target = RunSpeed();
    for (const Hold& hold : state->Holds)
        target = std::min(target, hold.Scale);
    return target;
}

void Arrive() {
    for (const Waiting& waiting : std::exchange(state->Calls, {}))
        Guarded("a call after a change of time scale", [&] { waiting.Call(); });
}

/// At once when `duration` is 0, though the calls still wait for the tween.
void EaseTo(std::string_view id, float duration, Ease ease) {
    Tweens::Kill(id);
    state->EaseEnd = Time::Unscaled() + duration;
    if (duration <= 0)
        Time::SetScale(Target());
    const auto start = std::make_shared<float>();
    Tweens::Progress(
        Forever(), duration, [start] { *start = Time::Scale(); },
        [start](float t) { Time::SetScale(t == 1 ? Target() : LerpUnclamped(*start, Target(), t)); })
        .SetEase(ease)
        .SetId(id)
        .SetUnscaled()
        .OnComplete({Forever(), [] { Arrive(); }});
}

} // namespace

bool TimeManager::IsHeld(TimeHold by) {
    return std::ranges::find(state->Holds, by, &Hold::By) != state->Holds.end();
}

std::vector<TimeHold> TimeManager::Holds() {
    std::vector<TimeHold> holds;
    for (const Hold& hold : state->Holds)
        holds.push_back(hold.By);
    return holds;
}

/// After a change of what holds time, which made it head for `before`. A change that leaves the target alone lets a
/// running ease be, unless it asks to get there sooner.
void TimeManager::Settle(float before, float duration, Ease ease) {
    const bool isEasing = IsAnimationPlaying();
    const bool isThere = Time::Scale() == Target() && state->Calls.empty();
    if (Target() != before || (!isEasing && !isThere) || (isEasing && Time::Unscaled() + duration < state->EaseEnd))
        EaseTo(ID, duration, ease);
}

void TimeManager::SetTimeScale(TimeHold by, float timeScale, float duration, Ease ease, Action<> onComplete) {
    const float before = Target();
    const auto held = std::ranges::find(state->Holds, by, &Hold::By);
    if (held == state->Holds.end())
        state->Holds.push_back({.By = by, .Scale = timeScale});
    else
        held->Scale = timeScale;
    if (onComplete)
        state->Calls.push_back({.By = by, .IsHoldsCall = true, .Call = std::move(onComplete)});
    Settle(before, duration, ease);
}

void TimeManager::StopTime(TimeHold by, float duration, Action<> onComplete) {
    SetTimeScale(by, 0, duration, Ease::OutQuad, std::move(onComplete));
}

void TimeManager::StartTime(TimeHold by, float duration, Action<> onComplete, Ease ease) {
    if (!IsHeld(by) && !onComplete)
        return;
    const float before = Target();
    std::erase_if(state->Holds, [by](const Hold& hold) { return hold.By == by; });
    std::erase_if(state->Calls, [by](const Waiting& waiting) { return waiting.IsHoldsCall && waiting.By == by; });
    if (onComplete)
        state->Calls.push_back({.By = by, .IsHoldsCall = false, .Call = std::move(onComplete)});
    Settle(before, duration, ease);
}

void TimeManager::FollowGameSpeed() {
    const float before = Target();
    state->RunScale.reset();
    Settle(before, 0, Ease::Linear);
}

void TimeManager::RunAt(float timeScale, float duration, Ease ease) {
    const float before = Target();
    state->RunScale = timeScale;
    Settle(before, duration, ease);
}

void TimeManager::GameSpeedChanged(float speed) {
    if (state->Holds.empty() && !state->RunScale && !IsAnimationPlaying())
        Time::SetScale(speed);
}

void TimeManager::Reset() {
    Tweens::Kill(ID);
    state->Holds.clear();
    state->Calls.clear();
    state->RunScale = 1;
    Time::SetScale(1);
}

void TimeManager::DelayedCall(float delay, Action<> call, bool isUnscaled) {
    Tweens::Delayed(delay, std::move(call)).SetUnscaled(isUnscaled);
}

} // namespace game

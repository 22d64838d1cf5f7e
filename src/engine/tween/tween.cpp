/*
 * Plays tweens and sequences through one state type: a tween has `Apply`, a sequence has `Parts`.
 * `Advance` adds the frame's time to each outermost tween and calls `Seek`, which handles delay,
 * loops and callbacks. `Seek` calls `Show` for the present loop, and `Show` applies the eased
 * progress or calls `Seek` for the parts that are due. Killing only marks a tween as over;
 * `Advance` removes it after its walk.
 */
#include "engine/tween/tween.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <limits>
#include <unordered_map>

namespace engine {

// Shared by the playing list, the `Tween` handles and the parts of sequences. `named` holds plain
// pointers to it, so its entries there must go before the list drops it.
struct detail::TweenState {
    /// A tween or a call, at its place in a sequence.
    struct Part {
        float Start = 0;
        std::shared_ptr<TweenState> Tween;
        Action<> Call;
        bool IsDone = false;
    };

    // What each frame reads comes first, so that a playing tween costs few cache lines.
    Owner PlaysFor;
    // Counts the delay too. Used only for an outermost tween; a part gets its time from its
    // sequence.
    double Elapsed = 0;
    float Duration = 0; ///< Of one loop.
    float Delay = 0;
    int Loops = 1;
    // The present loop, counted from 0.
    int Loop = 0;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::OutQuad;
    bool IsUnscaled = false;
    bool HasBegun = false;
    // Set once a sequence holds it. The sequence then drives it, and killing it by handle or id
    // has no effect.
    bool IsNested = false;
    // Checked on the outermost tween after callbacks, so one that kills its own sequence stops the
    // rest of the step.
    bool IsOver = false;
    bool IsIndexed = false;           ///< In the list of playing tweens, and under its id and target.
    std::function<void(float)> Apply; ///< Empty for a sequence.
    Action<> OnUpdate;
    std::vector<Part> Parts; ///< In order of start.

    TweenId Id;
    TweenId Target;
    std::function<void()> Begin;
    float LastAppended = 0; ///< Where `Join` starts.
    Action<> OnStart, OnComplete;

    bool IsPlaying() const { return !IsOver && PlaysFor.IsAlive(); }
    bool Matches(TweenId id) const { return id != TweenId() && (Id == id || Target == id); }
    // A delay of 0.5 and 3 loops of 2 give 6.5. A loop count below 1 is taken as 1.
    float Length() const { return Delay + Duration * static_cast<float>(std::max(Loops, 1)); }
};

namespace {

using detail::TweenState;

// Stays infinite when a delay is taken off, so it brings a tween to its end whatever its length.
constexpr double PastTheEnd = std::numeric_limits<double>::infinity();

Global<std::vector<std::shared_ptr<TweenState>>> playing;

struct HashTweenId {
    std::size_t operator()(const TweenId& id) const { return id.Hash(); }
};

/// The playing tweens by id and by target, so that killing or asking by id need not look at every tween: a horde
/// keeps thousands playing, and each hit kills some.
Global<std::unordered_multimap<TweenId, TweenState*, HashTweenId>> named;

void Name(TweenState& tween, TweenId id) {
    if (id != TweenId())
        named->emplace(id, &tween);
}

// Several tweens can share an id, so this looks for the tween's own entry. It removes one entry a
// call, which suits a tween whose id equals its target and is listed twice.
void Unname(TweenState& tween, TweenId id) {
    if (id == TweenId())
        return;
    auto [entry, end] = named->equal_range(id);
    while (entry != end && entry->second != &tween)
        ++entry;
    if (entry != end)
        named->erase(entry);
}

// Stops as soon as `visit` answers true. `visit` must not add to or erase from `named`, which
// could invalidate the iterators.
template <class Visit>
void ForEachNamed(TweenId id, Visit visit) {
    if (id == TweenId())
        return;
    auto [entry, end] = named->equal_range(id);
    for (; entry != end; ++entry)
        if (visit(*entry->second))
            return;
}

bool Seek(TweenState& tween, double time, const TweenState& outermost);

// Makes all parts due again for the next loop. `HasBegun` stays set, so a part's start hook does
// not fire again.
void Rewind(TweenState& sequence) {
    for (TweenState::Part& part : sequence.Parts) {
        part.IsDone = false;
        if (part.Tween) {
            part.Tween->Loop = 0;
            Rewind(*part.Tween);
        }
    }
}

/// Brings the present loop to `time`, firing on the way every call that is due.
void Show(TweenState& tween, double time, const TweenState& outermost) {
    // A duration of 0 is at its end at once, so the division below never meets a zero.
    const bool isAtEnd = time >= tween.Duration;
    if (tween.Apply) {
        const float share = isAtEnd ? 1 : static_cast<float>(time / tween.Duration);
        // Loops 1, 3 and so on run backwards: a share of 0.25 is then eased as 0.75.
        const bool isBackwards = tween.Looping == LoopType::Yoyo && tween.Loop % 2 == 1;
        tween.Apply(Eased(tween.Easing, isBackwards ? 1 - share : share));
        return;
    }
    for (size_t i = 0; i < tween.Parts.size() && !outermost.IsOver; ++i) {
        const TweenState::Part& part = tween.Parts[i];
        // At the end of the loop every part left is due, so a long frame skips no call.
        if (part.IsDone || (!isAtEnd && part.Start > time))
            continue;
        if (part.Tween) {
            // A part that starts at 1 and lasts 2 gets the time 1.5 when the sequence is at 2.5.
            // From 3 on it gets `PastTheEnd`, so it lands exactly on its final value.
            const bool isDue = isAtEnd || time >= part.Start + part.Tween->Length();
            const bool isDone = Seek(*part.Tween, isDue ? PastTheEnd : time - part.Start, outermost);
            tween.Parts[i].IsDone = isDone;
        } else {
            tween.Parts[i].IsDone = true;
            part.Call();
        }
    }
}

/// Brings the tween to `time` since it was due, its delay included. True when it has ended.
bool Seek(TweenState& tween, double time, const TweenState& outermost) {
    // A part whose owner is gone counts as ended, and the rest of the sequence plays on.
    if (!tween.PlaysFor.IsAlive())
        return true;
    time -= tween.Delay;
    if (time < 0)
        return false;
    // Runs once, after the delay and before the first value is applied.
    if (!std::exchange(tween.HasBegun, true)) {
        tween.OnStart();
        if (tween.Begin)
            tween.Begin();
    }

    // An endless tween ends only when its sequence sends it past the end.
    const bool isEndless = tween.Loops == Tween::Endless && time != PastTheEnd;
    const int lastLoop = std::max(tween.Loops, 1) - 1;
    const bool isComplete = !isEndless && time >= double{tween.Duration} * (lastLoop + 1);
    // With 3 loops of 2 and a time of 5, this is loop 2: loops 0 and 1 are finished below, and the
    // last is shown at 5 - 4 = 1. At 6 the tween is complete.
    const int loop = isComplete ? lastLoop : tween.Duration > 0 ? static_cast<int>(time / tween.Duration) : 0;
    for (; tween.Loop < loop && !outermost.IsOver; ++tween.Loop) {
        Show(tween, PastTheEnd, outermost);
        Rewind(tween);
    }
    if (!outermost.IsOver)
        Show(tween, isComplete ? PastTheEnd : time - double{tween.Duration} * loop, outermost);
    if (!outermost.IsOver)
        tween.OnUpdate();
    if (isComplete && !outermost.IsOver) {
        // Set before the call, so that `OnComplete` finds the tween no longer playing. A nested
        // tween is not marked, since its sequence may loop and play it again.
        tween.IsOver = &tween == &outermost;
        tween.OnComplete();
    }
    return isComplete;
}

void Place(TweenState& sequence, TweenState::Part part) {
    if (part.Tween)
        part.Tween->IsNested = true;
    // The part's length is read here, so its delay and loops must be set before it is added. A
    // part of length 3 placed at 1 stretches a sequence of 2 to 4.
    sequence.Duration = std::max(sequence.Duration, part.Start + (part.Tween ? part.Tween->Length() : 0));
    // Goes behind parts with the same start, so those fire in the order they were added.
    const auto later = std::ranges::upper_bound(sequence.Parts, part.Start, {}, &TweenState::Part::Start);
    sequence.Parts.insert(later, std::move(part));
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    _state->Easing = ease;
    return *this;
}

Tween Tween::SetId(TweenId id) const {
    if (_state->Id == id)
        return *this;
    // A tween made this frame and already dropped is in neither list.
    if (std::exchange(_state->IsIndexed, false)) {
        Unname(*_state, _state->Id);
        Name(*_state, id);
        _state->IsIndexed = true;
    }
    _state->Id = id;
    return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    _state->IsUnscaled = isUnscaled;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    _state->Delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    _state->Loops = count;
    _state->Looping = type;
    return *this;
}

Tween Tween::OnStart(Action<> call) const {
    _state->OnStart = std::move(call);
    return *this;
}

Tween Tween::OnUpdate(Action<> call) const {
    _state->OnUpdate = std::move(call);
    return *this;
}

Tween Tween::OnComplete(Action<> call) const {
    _state->OnComplete = std::move(call);
    return *this;
}

// The old end becomes the start of the part, and is noted for `Join`. On a sequence of 2, a part
// of 3 starts at 2 and moves the end to 5; a `Join` after it starts at 2 as well.
Tween Tween::Append(const Tween& part) const {
    return Insert(_state->LastAppended = _state->Duration, part);
}

Tween Tween::Join(const Tween& part) const {
    return Insert(_state->LastAppended, part);
}

Tween Tween::Insert(float at, const Tween& part) const {
    Place(*_state, {.Start = at, .Tween = part._state});
    return *this;
}

// Adds no part, only length. A `Join` after it starts where the interval began.
Tween Tween::AppendInterval(float seconds) const {
    _state->LastAppended = _state->Duration;
    _state->Duration += std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::AppendCallback(Action<> call) const {
    return InsertCallback(_state->LastAppended = _state->Duration, std::move(call));
}

Tween Tween::InsertCallback(float at, Action<> call) const {
    Place(*_state, {.Start = at, .Call = std::move(call)});
    return *this;
}

bool Tween::IsPlaying() const {
    return _state && _state->IsPlaying();
}

// Only marks the state, so a callback can kill a tween while `Advance` walks the list.
void Tween::Kill() const {
    if (_state && !_state->IsNested)
        _state->IsOver = true;
}

// Marked as indexed from the start, so that a later `SetId` enters it in `named`. Left empty it
// has no length and ends at the next `Advance`.
Tween Tweens::Sequence(Owner owner) {
    return Tween(playing->emplace_back(std::make_shared<TweenState>(TweenState{.PlaysFor = owner, .IsIndexed = true})));
}

// The interval moves the end to `seconds`, and the call is placed there. It plays for the owner of
// the call, so it does not fire once that owner is gone.
Tween Tweens::Delayed(float seconds, Action<> call) {
    return Sequence(call.GetOwner()).AppendInterval(seconds).AppendCallback(call);
}

// A sequence given an `Apply`, which makes `Show` treat it as a single tween. It is also listed
// under its target, so it can be killed by that.
Tween Tweens::Progress(Owner target, float duration, std::function<void()> begin, std::function<void(float)> apply) {
    Tween tween = Sequence(target);
    tween._state->Target = TweenId(target);
    Name(*tween._state, tween._state->Target);
    tween._state->Duration = std::max(duration, 0.0f);
    tween._state->Begin = std::move(begin);
    tween._state->Apply = std::move(apply);
    return tween;
}

Tween Tweens::Value(Owner target, float from, float to, float duration, std::function<void(float)> set) {
    // The end value is passed as given, so rounding cannot leave it slightly off.
    return Progress(target, duration, nullptr,
                    [from, to, set = std::move(set)](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

void Tweens::Kill(TweenId id) {
    ForEachNamed(id, [id](TweenState& tween) {
        if (!tween.IsNested && tween.Matches(id))
            tween.IsOver = true;
        return false;
    });
}

void Tweens::KillAll() {
    for (const auto& tween : *playing)
        tween->IsOver = true;
}

bool Tweens::IsPlaying(TweenId id) {
    bool isPlaying = false;
    ForEachNamed(id, [&](const TweenState& tween) {
        // The assigned result is also the answer to `ForEachNamed`, which ends the search at the
        // first match.
        return isPlaying = !tween.IsNested && tween.IsPlaying() && tween.Matches(id);
    });
    return isPlaying;
}

void Tweens::Advance() {
    // One made by a callback below waits for the next frame, or a tween that restarts itself could hold this one.
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    for (size_t i = 0, count = playing->size(); i < count; ++i) {
        // Looked up by index each time, because a callback that makes a tween can move the list's
        // storage. The state itself stays in place.
        TweenState& tween = *(*playing)[i];
        if (tween.IsNested || !tween.IsPlaying())
            continue;
        tween.Elapsed += tween.IsUnscaled ? unscaled : scaled;
        // Starts as true, so a tween whose callback throws is ended and not run again each frame.
        bool hasEnded = true;
        Guarded("a tween", [&] { hasEnded = Seek(tween, tween.Elapsed, tween); });
        // Joined with the flag, since a callback may have killed the tween although `Seek` answers
        // false.
        tween.IsOver |= hasEnded;
    }
    std::erase_if(*playing, [](const auto& tween) {
        if (!tween->IsNested && tween->IsPlaying())
            return false;
        // A nested tween leaves the list here too, and lives on in its sequence's part.
        Unname(*tween, tween->Id);
        Unname(*tween, tween->Target);
        tween->IsIndexed = false;
        return true;
    });
}

} // namespace engine

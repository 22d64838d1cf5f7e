#pragma once

#include "engine/core/action.h"
#include "engine/core/ease.h"
#include "engine/core/math.h"

#include <string_view>

namespace engine {

class SceneObject;

namespace detail {
struct TweenState;
}

/// What tweens are killed by: an object, a component or anything else trackable, or a word.
class TweenId {
public:
    TweenId() = default;
    explicit TweenId(Identity object) : _object(object) {}
    TweenId(const Trackable* object) : _object(Owner(object)) {}
    TweenId(const Trackable& object) : TweenId(&object) {}
    template <class T>
    TweenId(const Ref<T>& object) : _object(object.GetIdentity()) {}
    TweenId(std::string_view word) : _word(std::hash<std::string_view>()(word)) {}
    TweenId(const char* word) : TweenId(std::string_view(word)) {}

    bool operator==(const TweenId&) const = default;
    std::size_t Hash() const {
        return _word ^ ((std::size_t{_object.Slot} << 32 | _object.Generation) * 0x9E3779B97F4A7C15u);
    }

private:
    Identity _object;
    size_t _word = 0;
};

enum class LoopType { Restart, Yoyo };

/// A change over time, or a sequence of them. It plays from the moment it is made, whether or not this handle is
/// kept or its object is active, until it completes, is killed or loses its owner. Set it up in the frame that makes
/// it.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;

    /// The default is `Ease::OutQuad`. A sequence has none of its own.
    Tween SetEase(Ease ease) const;
    Tween SetId(TweenId id) const;
    /// Runs at time scale 0 too. In a sequence, the sequence decides.
    Tween SetUnscaled(bool isUnscaled = true) const;
    Tween SetDelay(float seconds) const;
    /// A sequence can only restart.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// When its turn comes, after any delay.
    Tween OnStart(Action<> call) const;
    Tween OnUpdate(Action<> call) const;
    Tween OnComplete(Action<> call) const;

    // For a sequence. A tween put into one plays, and is killed, only as a part of it.
    /// After all that is there.
    Tween Append(const Tween& part) const;
    /// Beside what was appended last.
    Tween Join(const Tween& part) const;
    Tween Insert(float at, const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action<> call) const;
    Tween InsertCallback(float at, Action<> call) const;

    bool IsPlaying() const;
    /// Never completes it. Safe inside its own callback, and on an empty handle.
    void Kill() const;

private:
    friend class Tweens;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TweenState> _state;
};

/// Makes and kills tweens. Durations are seconds. A tween reads its start value when its turn comes.
/// What it changes is its target: it is dropped with the target, and can be killed by it as by its id.
class Tweens {
public:
    /// Calls `apply` with the eased progress from 0 to 1, after one call of `begin`, which may be empty.
    static Tween Progress(Owner target, float duration, std::function<void()> begin, std::function<void(float)> apply);

    /// From the value that `get` answers to `end`; for floats, vectors and colours.
    template <class Get, class Set>
    static Tween To(Owner target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> end, float duration) {
        const auto start = std::make_shared<decltype(end)>();
        return Progress(
            target, duration, [start, get] { *start = get(); },
            [start, set, end](float t) { set(t == 1 ? end : LerpUnclamped(*start, end, t)); });
    }
    static Tween Value(Owner target, float from, float to, float duration, std::function<void(float)> set);

    /// It is dropped with `owner`, but killed only by an id given to it.
    static Tween Sequence(Owner owner);
    /// A sequence of one interval and one call. The call's owner is its owner.
    static Tween Delayed(float seconds, Action<> call);

    static Tween Move(Ref<SceneObject> object, Vector3 position, float duration);
    static Tween MoveX(Ref<SceneObject> object, float x, float duration);
    static Tween MoveY(Ref<SceneObject> object, float y, float duration);
    static Tween MoveZ(Ref<SceneObject> object, float z, float duration);
    static Tween LocalMove(Ref<SceneObject> object, Vector3 position, float duration);
    static Tween LocalMoveX(Ref<SceneObject> object, float x, float duration);
    static Tween LocalMoveY(Ref<SceneObject> object, float y, float duration);
    static Tween LocalMoveZ(Ref<SceneObject> object, float z, float duration);
    static Tween Scale(Ref<SceneObject> object, Vector3 scale, float duration);
    static Tween Scale(Ref<SceneObject> object, float scale, float duration);
    /// The short way round.
    static Tween Rotate(Ref<SceneObject> object, Quaternion rotation, float duration);
    static Tween LocalRotate(Ref<SceneObject> object, Quaternion rotation, float duration);
    /// By these angles about its own axes, which may be whole turns.
    static Tween Spin(Ref<SceneObject> object, Vector3 angles, float duration);

    /// Kills every tween with this id or this target.
    static void Kill(TweenId id);
    static void KillAll();
    static bool IsPlaying(TweenId id);

private:
    friend class Engine;
    static void Advance();
};

} // namespace engine

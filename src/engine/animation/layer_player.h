#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"

namespace engine {

/// One animator's way through the states of one layer.
class LayerPlayer {
public:
    /// A state that is playing, or fading out under a later one.
    struct Playback {
        const AnimatorState* State = nullptr;
        Playhead Head;
        float Fade = 0; ///< Seconds that it takes to cover those before it.
        float Age = 0;
        ParameterValues AtEntry;
        std::vector<ClipShare> Shares;

        float Cover() const { return Age >= Fade ? 1 : Age / Fade; }
    };

    /// A state left or entered, whose behaviours are still to be told.
    struct Change {
        const AnimatorState* State;
        bool IsEntry;
    };

    /// States that the new layer has too go on where they are. With none of those it starts afresh.
    void SetLayer(const AnimatorLayer& layer, std::vector<bool> mask);
    void Reset() { _count = 0; }
    /// During a cross-fade, the state being left. Null before the first step.
    const Playback* Current() const { return _count > 0 ? &_playbacks.front() : nullptr; }

    /// Takes at most one transition, then moves on by `delta` seconds.
    void Advance(float delta, ParameterValues& parameters, std::vector<Change>& changes,
                 std::vector<ClipEvent>& events);
    void AddTo(Pose& pose, const ParameterValues& parameters);

private:
    const AnimatorTransition* FindTransition(const ParameterValues& parameters) const;
    void Enter(const AnimatorState& state, float fade, const ParameterValues& parameters);
    static void Weigh(Playback& playback, const ParameterValues& parameters);
    void DropFirst(size_t count);

    const AnimatorLayer* _layer = nullptr;
    std::vector<bool> _mask;
    /// The first `_count`, oldest first, are in use. The rest keep their memory for the next states.
    std::vector<Playback> _playbacks;
    size_t _count = 0;
};

} // namespace engine

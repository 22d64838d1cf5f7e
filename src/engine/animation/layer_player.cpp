/*
 * Runs the states of one layer as a stack of playbacks, oldest first. `Advance` puts the state
 * that a transition leads to on top, moves all playheads and drops what is fully covered; `AddTo`
 * then hands the clips to a `Pose` with their weights. Both read `_layer`, so `SetLayer` has to
 * come first.
 */
#include "engine/animation/layer_player.h"

namespace engine {
namespace {

constexpr float EmptyStateLength = 1; ///< Seconds.

bool IsTrigger(const AnimatorCondition& condition) {
    return condition.Is == AnimatorCondition::Test::Triggered;
}

} // namespace

void LayerPlayer::SetLayer(const AnimatorLayer& layer, std::vector<bool> mask) {
    _layer = &layer;
    _mask = std::move(mask);
    // Goes from the newest down and stops at the first state that the new layer lacks, dropping it
    // and all older ones. If the middle one of three is lacking, only the newest stays. The old
    // layer must still exist here, since the names are read through the old pointers.
    for (size_t i = _count; i-- > 0;) {
        _playbacks[i].State = layer.FindState(_playbacks[i].State->Name);
        if (!_playbacks[i].State) {
            DropFirst(i + 1);
            break;
        }
    }
}

void LayerPlayer::Advance(float delta, ParameterValues& parameters, std::vector<Change>& changes,
                          std::vector<ClipEvent>& events) {
    // Done even when `delta` is 0, so that there is a current state after the first call. The
    // layer needs at least one state.
    if (_count == 0) {
        Enter(_layer->States.front(), 0, parameters);
        changes.push_back({&_layer->States.front(), true});
    }
    if (delta <= 0)
        return;

    // Only the triggers of the transition that is taken are used up, and before `Enter` copies the
    // parameters, so `AtEntry` has them at 0.
    if (const AnimatorTransition* transition = FindTransition(parameters)) {
        for (const AnimatorCondition& condition : transition->When)
            if (IsTrigger(condition))
                parameters[condition.Parameter] = 0;
        const AnimatorState& next = _layer->States[transition->To];
        changes.push_back({_playbacks[_count - 1].State, false});
        changes.push_back({&next, true});
        // Without a fade nothing older may show through. The state being left was read above,
        // while `_count` still counted it.
        if (transition->Fade <= 0)
            Reset();
        Enter(next, transition->Fade, parameters);
    }

    size_t covered = 0;
    for (size_t i = 0; i < _count; ++i) {
        Playback& playback = _playbacks[i];
        Weigh(playback, parameters);
        // Blended clips keep in step, and only the heaviest has its events heard.
        float length = playback.Shares.empty() ? EmptyStateLength : 0;
        // Adds up to the weighted mean of the playing times. Clips of 1 and 2 seconds at equal
        // weight and speed 1 give 1.5, so a `delta` of 0.3 moves the shared playhead by 0.2.
        for (const ClipShare& share : playback.Shares)
            length += share.Weight * share.Clip->Length / share.Speed;
        const auto heaviest = std::ranges::max_element(playback.Shares, {}, &ClipShare::Weight);
        const float speed = playback.State->SpeedBy ? parameters.ValueOr(playback.State->SpeedBy) : 1;
        playback.Head.Advance(delta * speed / length, playback.Shares.empty() ? nullptr : heaviest->Clip, events);

        playback.Age += delta;
        // The newest playback with full cover hides those before it, and its index is also their
        // number.
        if (playback.Cover() == 1)
            covered = i;
    }
    DropFirst(covered);
}

const AnimatorTransition* LayerPlayer::FindTransition(const ParameterValues& parameters) const {
    const Playback& latest = _playbacks[_count - 1];
    const auto isDue = [&](const AnimatorTransition& transition) {
        // A transition without conditions waits for `After` alone.
        return latest.Head.Progress() >= transition.After &&
               std::ranges::all_of(transition.When, [&](const auto& condition) { return condition.Holds(parameters); });
    };

    // The first that is due outranks the rest even when its state is playing already; only a trigger restarts that.
    const auto urgent = std::ranges::find_if(_layer->FromAny, isDue);
    if (urgent != _layer->FromAny.end() &&
        (&_layer->States[urgent->To] != latest.State || std::ranges::any_of(urgent->When, IsTrigger)))
        return &*urgent;
    // Reached also when the urgent transition was passed over because its state is playing
    // already.
    const auto exit = std::ranges::find_if(latest.State->Exits, isDue);
    return exit == latest.State->Exits.end() ? nullptr : &*exit;
}

void LayerPlayer::Enter(const AnimatorState& state, float fade, const ParameterValues& parameters) {
    if (_count == _playbacks.size())
        _playbacks.emplace_back();
    // A reused slot still has its old `Shares`, which `Weigh` clears before they are read.
    Playback& playback = _playbacks[_count++];
    playback.State = &state;
    playback.Head = {};
    playback.Fade = fade;
    playback.Age = 0;
    // A copy, so that a pick keeps its choice while the parameters go on changing.
    playback.AtEntry = parameters;
}

void LayerPlayer::Weigh(Playback& playback, const ParameterValues& parameters) {
    playback.Shares.clear();
    playback.State->Plays.Share(parameters, playback.AtEntry, playback.Shares);
}

void LayerPlayer::DropFirst(size_t count) {
    // Rotating instead of erasing keeps the memory of the dropped ones: with two of A, B, C
    // dropped, the order becomes C, A, B and `_count` 1.
    std::rotate(_playbacks.begin(), _playbacks.begin() + count, _playbacks.begin() + _count);
    _count -= count;
}

void LayerPlayer::AddTo(Pose& pose, const ParameterValues& parameters) {
    // From the newest down, each takes its cover of what is left, and the oldest takes the
    // remainder. With a layer weight of 1 and covers of 0.5 for the newest and 0.4 for the one
    // below, three playbacks get 0.5, 0.2 and 0.3.
    float uncovered = _layer->Weight;
    for (size_t i = _count; i-- > 0;) {
        Playback& playback = _playbacks[i];
        const float weight = i == 0 ? uncovered : uncovered * playback.Cover();
        uncovered -= weight;
        // Weighed anew, since an event may have changed the controller.
        Weigh(playback, parameters);
        for (const ClipShare& share : playback.Shares)
            pose.Add(*share.Clip, playback.Head.TimeIn(*share.Clip), weight * share.Weight, _mask);
    }
    pose.EndLayer();
}

} // namespace engine

/*
 * Keeps the rosters of animators, clip players and rigs, and steps them all once per call: time
 * and events first, then poses between the release and the solving of the rigs.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

struct State {
    Roster<Animator> Animators;
    Roster<ClipPlayer> Players;
    Roster<Rig> Rigs;
};

Global<State> state;

} // namespace

void Animation::Add(Animator& animator) {
    state->Animators.Add(animator);
}

void Animation::Add(ClipPlayer& player) {
    state->Players.Add(player);
}

void Animation::Add(Rig& rig) {
    state->Rigs.Add(rig);
}

void Animation::Advance() {
    // Both deltas are captured once, before any handler runs, so a handler that changes the time
    // scale does not affect players later in the same step.
    const auto advance = [scaled = Time::Delta(), unscaled = Time::UnscaledDelta()](auto& player) {
        player.Advance(player._isUnscaled ? unscaled : scaled);
    };
    state->Players.ForEach("a clip player", advance);
    state->Animators.ForEach("an animator", advance);

    state->Rigs.ForEach("a rig", &Rig::Release);
    state->Players.ForEach("a clip player", &ClipPlayer::ApplyPose);
    state->Animators.ForEach("an animator", &Animator::ApplyPose);
    state->Rigs.ForEach("a rig", &Rig::Solve);
}

} // namespace engine

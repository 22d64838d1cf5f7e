/*
 * Holds the enabled agents, the one open surface and the crowd baked from it. The crowd is made on
 * first need, and agents join it lazily, so surface and agents may be enabled in either order.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"

namespace engine {
namespace {

struct State {
    std::vector<NavigationAgent*> Agents;
    NavigationSurface* Surface = nullptr;
    bool IsBakeDue = false;
    std::unique_ptr<Crowd> Walkers;
};

Global<State> state;

} // namespace

void Navigation::Add(NavigationAgent& agent) {
    state->Agents.push_back(&agent);
}

void Navigation::Remove(NavigationAgent& agent) {
    std::erase(state->Agents, &agent);
}

void Navigation::Open(NavigationSurface& surface) {
    if (state->Surface)
        throw ContentError("A scene can have only one navigation surface");
    state->Surface = &surface;
    state->IsBakeDue = true;
}

void Navigation::Close(const NavigationSurface& surface) {
    if (state->Surface != &surface)
        return;
    // Slots are indices into the crowd dropped below, so none may outlive it. The agents keep
    // their destinations and take them along into the next crowd.
    for (NavigationAgent* agent : state->Agents)
        agent->_slot.reset();
    state->Surface = nullptr;
    state->IsBakeDue = false;
    state->Walkers = nullptr;
}

Crowd* Navigation::CurrentCrowd() {
    // The flag is cleared before baking, so each opened surface is baked at most once.
    if (std::exchange(state->IsBakeDue, false))
        state->Walkers = std::make_unique<Crowd>(state->Surface->Bake());
    return state->Walkers.get();
}

void Navigation::Advance() {
    if (state->Agents.empty() || Time::Delta() <= 0 || !CurrentCrowd())
        return;
    // Every agent is prepared before the crowd moves, because the crowd compares the priorities of
    // neighbours. This pass also lets agents without a slot join.
    for (NavigationAgent* agent : state->Agents)
        agent->PrepareStep();
    state->Walkers->Advance(Time::Delta());
    for (NavigationAgent* agent : state->Agents)
        agent->FinishStep();
}

} // namespace engine

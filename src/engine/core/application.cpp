/*
 * Holds the program-wide state behind `Application`. A frame begins by raising `FrameBegan` and
 * then calls the posted answers, so an answer posted by a handler of that event still runs in the
 * same frame.
 */
#include "engine/core/application.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct State {
    std::vector<Action<>> Answers;
    Event<> FrameBegan;
    Event<> Settled;
    bool IsQuitRequested = false;
    int TargetFrameRate = 60;
};

Global<State> state;

} // namespace

void Application::Post(Action<> answer) {
    state->Answers.push_back(std::move(answer));
}
Event<>& Application::FrameBegan() {
    return state->FrameBegan;
}
Event<>& Application::Settled() {
    return state->Settled;
}
void Application::Quit() {
    state->IsQuitRequested = true;
}
bool Application::IsQuitRequested() {
    return state->IsQuitRequested;
}
int Application::TargetFrameRate() {
    return state->TargetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    state->TargetFrameRate = framesPerSecond;
}

void Application::BeginFrame() {
    Guarded("a service", [] { FrameBegan().Raise(); });
    // The list is emptied before the walk, so an answer that posts another does not change the
    // vector being walked, and the new one waits for the next frame.
    for (const Action<>& answer : std::exchange(state->Answers, {}))
        Guarded("a service's answer", answer);
}

} // namespace engine

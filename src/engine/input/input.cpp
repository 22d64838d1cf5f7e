/*
 * Queues finger reports as they come in and turns them into one list of touches per frame. Press,
 * Move, Release and CancelAll only add to or replace the queue; Step ages the touches of the last
 * frame and then applies the reports in order. A report that would give a finger a second
 * conflicting phase stays queued for the next Step.
 */
#include "engine/input/input.h"

#include "engine/core/global.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Report {
    FingerId Finger;
    TouchPhase Phase;
    glm::vec2 Position;
};

struct InputState {
    std::vector<Report> Reports;
    std::vector<Touch> Touches;
};

Global<InputState> state;

bool IsOver(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled;
}

/// Returns false when the finger has had its phase for this frame, so that the report must wait for the next.
bool Apply(const Report& report, std::vector<Touch>& touches) {
    const auto touch = std::ranges::find(touches, report.Finger, &Touch::Finger);
    if (touch == touches.end()) {
        if (report.Phase == TouchPhase::Began)
            touches.push_back({.Finger = report.Finger, .Position = report.Position});
        return true;
    }
    // A press and a release reported between two Steps show as Began in the first frame and Ended
    // in the second, since the release waits here. Without this the game would never see the
    // press.
    if (touch->Phase == TouchPhase::Began || IsOver(*touch))
        return false;
    if (report.Phase == TouchPhase::Began) {
        // Its release was lost: end the old touch first.
        touch->Phase = TouchPhase::Cancelled;
        // The press stays queued; the next Step erases the cancelled touch and then starts a new
        // one.
        return false;
    }
    if (report.Phase == TouchPhase::Cancelled) {
        touch->Phase = TouchPhase::Cancelled;
        return true;
    }
    // A move to the same spot leaves the touch Stationary, but a release counts even without
    // movement.
    if (report.Phase == TouchPhase::Ended || report.Position != touch->Position)
        touch->Phase = report.Phase;
    // Adds up, since several moves may apply in one frame: from x 10 to 14 to 19 gives a Delta of
    // 9.
    touch->Delta += report.Position - touch->Position;
    touch->Position = report.Position;
    return true;
}

} // namespace

std::span<const Touch> Input::Touches() {
    return state->Touches;
}

void Input::Press(FingerId finger, glm::vec2 position) {
    state->Reports.push_back({finger, TouchPhase::Began, position});
}

void Input::Move(FingerId finger, glm::vec2 position) {
    state->Reports.push_back({finger, TouchPhase::Moved, position});
}

void Input::Release(FingerId finger, glm::vec2 position) {
    state->Reports.push_back({finger, TouchPhase::Ended, position});
}

void Input::CancelAll() {
    // Dropping the queue first means that a press still waiting never becomes a touch. A touch
    // that is already over gets a report too, which the next Step discards because the touch is
    // gone by then.
    state->Reports.clear();
    for (const Touch& touch : state->Touches)
        state->Reports.push_back({touch.Finger, TouchPhase::Cancelled, touch.Position});
}

void Input::Step() {
    std::vector<Touch>& touches = state->Touches;
    // Finished touches have been visible for one frame by now. They must go before the reports are
    // applied, or a new press of the same finger would have to wait.
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }

    // Once a report waits, the later ones of its finger wait too, to keep their order.
    std::vector<Report> waiting;
    for (const Report& report : state->Reports) {
        if (std::ranges::count(waiting, report.Finger, &Report::Finger) > 0 || !Apply(report, touches))
            waiting.push_back(report);
    }
    state->Reports = std::move(waiting);
}

} // namespace engine

/*
 * Keeps real, unscaled and game time as running sums, plus the game time that physics has yet to
 * cover. BeginFrame advances them together, and NextPhysicsStep must then be called until it
 * returns false, as each true result takes one fixed step off the backlog.
 */
#include "engine/core/time.h"

#include "engine/core/global.h"

#include <algorithm>

namespace engine {
namespace {

/// The sums are doubles so that rounding does not pile up over hours.
struct Clocks {
    double Now = 0;
    double Unscaled = 0;
    double Real = 0;
    double Unsimulated = 0; ///< Game time that physics has yet to cover.
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    int64_t Frame = 0;
    bool IsInPhysicsStep = false;
};

Global<Clocks> clocks;

} // namespace

float Time::Now() {
    return static_cast<float>(clocks->Now);
}
float Time::Delta() {
    return clocks->IsInPhysicsStep ? PhysicsStep : clocks->Delta;
}
float Time::Unscaled() {
    return static_cast<float>(clocks->Unscaled);
}
float Time::UnscaledDelta() {
    return clocks->UnscaledDelta;
}
float Time::Real() {
    return static_cast<float>(clocks->Real);
}
double Time::ExactReal() {
    return clocks->Real;
}
int64_t Time::Frame() {
    return clocks->Frame;
}
float Time::Scale() {
    return clocks->Scale;
}
void Time::SetScale(float scale) {
    clocks->Scale = std::max(scale, 0.0f);
}
float Time::PhysicsStepShare() {
    return static_cast<float>(clocks->Unsimulated / PhysicsStep);
}

void Time::BeginFrame(double realDelta) {
    Clocks& time = *clocks;
    ++time.Frame;
    // The cap limits how many physics steps a stall can bring on. With a real delta of 0.4 and a
    // scale of 0.5, UnscaledDelta is 0.25 and Delta 0.125, while Real gains the full 0.4.
    time.UnscaledDelta = std::min(static_cast<float>(realDelta), MaxDelta);
    time.Delta = time.UnscaledDelta * time.Scale;
    time.Real += realDelta;
    time.Unscaled += time.UnscaledDelta;
    time.Now += time.Delta;
    time.Unsimulated += time.Delta;
}

bool Time::NextPhysicsStep() {
    Clocks& time = *clocks;
    // The call that returns false also clears the flag, which gives Delta back its frame value. A
    // backlog of 0.125 yields seven steps and leaves about half a step.
    time.IsInPhysicsStep = time.Unsimulated >= PhysicsStep;
    if (time.IsInPhysicsStep)
        time.Unsimulated -= PhysicsStep;
    return time.IsInPhysicsStep;
}

} // namespace engine

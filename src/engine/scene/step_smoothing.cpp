/*
 * Draws objects that move in the physics step at a pose between their last two steps. The poses
 * are recorded around each step; before drawing, each enabled object is moved back by part of that
 * step, and after drawing its real pose is restored. The two drawing calls must come in pairs.
 */
#include "engine/scene/step_smoothing.h"

namespace engine {
namespace {

Global<std::vector<StepSmoothing*>> enabled;

} // namespace

REGISTER_CLASS(StepSmoothing);

void StepSmoothing::OnEnable() {
    // Equal poses give no offset, so the object is drawn where it stands until a step has moved
    // it.
    _beforeStep = _afterStep = LocalPose();
    enabled->push_back(this);
}

void StepSmoothing::OnDisable() {
    std::erase(*enabled, this);
}

StepSmoothing::Pose StepSmoothing::LocalPose() const {
    return {Object().LocalPosition(), Object().LocalRotation()};
}

void StepSmoothing::BeforePhysicsStep() {
    for (StepSmoothing* smoothed : *enabled)
        smoothed->_beforeStep = smoothed->LocalPose();
}

void StepSmoothing::AfterPhysicsStep() {
    for (StepSmoothing* smoothed : *enabled)
        smoothed->_afterStep = smoothed->LocalPose();
}

// Only the part of the last step that is not yet due is taken back, so a move made outside the steps shows in full.
void StepSmoothing::BeforeDrawing() {
    // With a share of 0.25, `early` is 0.75: a step from x 0 to x 4 is drawn at 4 + (0 - 4) * 0.75
    // = 1.
    const float early = 1 - Time::PhysicsStepShare();
    for (StepSmoothing* smoothed : *enabled) {
        const Pose& from = smoothed->_beforeStep;
        const Pose& to = smoothed->_afterStep;
        const Pose real = smoothed->_real = smoothed->LocalPose();
        const Quaternion turnBack = Slerp(Quaternion(), from.Rotation * Inverse(to.Rotation), early);
        smoothed->Object().SetLocalPose(real.Position + (from.Position - to.Position) * early, turnBack * real.Rotation,
                                        smoothed->Object().LocalScale());
    }
}

void StepSmoothing::AfterDrawing() {
    for (StepSmoothing* smoothed : *enabled)
        smoothed->Object().SetLocalPose(smoothed->_real.Position, smoothed->_real.Rotation,
                                        smoothed->Object().LocalScale());
}

} // namespace engine

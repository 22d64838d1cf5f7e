#pragma once

#include "engine/scene/component.h"

namespace engine {

/// For an object that moves in the physics step: draws it between its last two steps, so that it glides at any frame
/// rate and in slow motion. The game never sees the drawn pose.
class StepSmoothing final : public SystemComponent {
private:
    friend class Engine;

    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
    };

    static void BeforePhysicsStep();
    static void AfterPhysicsStep();
    static void BeforeDrawing();
    static void AfterDrawing();

    void OnEnable() override;
    void OnDisable() override;
    Pose LocalPose() const;

    Pose _beforeStep;
    Pose _afterStep;
    Pose _real;
};

} // namespace engine

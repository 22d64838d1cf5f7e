#pragma once

#include "engine/scene/component.h"

namespace engine {

class Rig;

/// A correction to animated bones, applied by the `Rig` on its own object or above it.
class RigConstraint : public SystemComponent {
public:
    void Bind(Fields& fields) override;

    /// From 0 to 1; it is multiplied by the rig's.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }

private:
    friend class Rig;
    virtual void Solve(Rig& rig, float weight) const = 0;

    float _weight = 1;
};

/// Turns `_bone` so that the forward axis of `_pointer` points at `_target`.
class AimConstraint final : public RigConstraint {
public:
    void Bind(Fields& fields) override;

private:
    void Solve(Rig& rig, float weight) const override;

    Ref<SceneObject> _bone;
    Ref<SceneObject> _pointer; ///< Something that the bone carries, such as a gun; the bone itself if empty.
    Ref<SceneObject> _target;
    float _maxAngle = 180; ///< Degrees that it may turn the bone from its animated pose.
};

/// Bends the two bones above `_tip` so that it reaches `_target`, or as near to it as they allow.
class TwoBoneConstraint final : public RigConstraint {
public:
    void Bind(Fields& fields) override;

private:
    void Solve(Rig& rig, float weight) const override;

    Ref<SceneObject> _tip;
    Ref<SceneObject> _target;
    Ref<SceneObject> _hint;    ///< The joint between the bones bends towards this; if empty, the way the clip bends it.
    float _rotationWeight = 0; ///< How far the tip takes on the target's rotation too.
};

/// Applies the constraints on and below its object, in their order, after the animators have posed the bones.
class Rig final : public SystemComponent {
public:
    void Bind(Fields& fields) override;

    /// From 0 to 1.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }

    /// For constraints: moves a bone's world rotation a share of the way to `rotation`, for this frame only.
    void Turn(SceneObject& bone, Quaternion rotation, float share = 1);

private:
    friend class Animation;

    struct TurnedBone {
        Ref<SceneObject> Bone;
        Quaternion Before;
        Quaternion After;
    };

    void OnEnable() override;
    void OnDisable() override { Release(); }
    /// Undoes the last solution, which would pile up on a bone that no clip poses anew.
    void Release();
    void Solve();

    float _weight = 1;
    std::vector<Ref<RigConstraint>> _constraints;
    std::vector<TurnedBone> _turned;
};

} // namespace engine

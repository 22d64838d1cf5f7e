/*
 * Bends animated bones towards targets. `Rig::Solve` runs the constraints one after another, so
 * each sees the bones as the previous ones left them. They turn bones through `Rig::Turn`, which
 * records every change so that `Release` can take it back.
 */
#include "engine/animation/rig.h"

#include "engine/animation/animation.h"

#include <ranges>

namespace engine {
namespace {

// The part of `vector` at right angles to `axis`, which must have length 1.
Vector3 Across(Vector3 vector, Vector3 axis) {
    return vector - axis * Dot(vector, axis);
}

/// The bone's world rotation once the point `from` that it carries has swung round towards `to`.
Quaternion Swung(const SceneObject& bone, Vector3 from, Vector3 to) {
    return FromToRotation(from - bone.Position(), to - bone.Position()) * bone.Rotation();
}

} // namespace

REGISTER_CLASS(AimConstraint);
REGISTER_CLASS(TwoBoneConstraint);
REGISTER_CLASS(Rig);

void RigConstraint::Bind(Fields& fields) {
    FIELDS(fields, _weight);
}

void AimConstraint::Bind(Fields& fields) {
    RigConstraint::Bind(fields);
    FIELDS(fields, _bone, _pointer, _target, _maxAngle);
}

void AimConstraint::Solve(Rig& rig, float weight) const {
    if (!_bone || !_target)
        return;
    // The pointer's line may pass beside the bone. Swing the point on it that is as far away as the target.
    const SceneObject& pointer = _pointer ? *_pointer : *_bone;
    // From the bone to the nearest point of the pointer's line; zero if the bone is its own
    // pointer.
    const Vector3 aside = Across(pointer.Position() - _bone->Position(), pointer.Forward());
    const float squaredAhead = SquaredDistance(_target->Position(), _bone->Position()) - SquaredLength(aside);
    if (squaredAhead <= 0)
        return;
    const Vector3 aimedAt = _bone->Position() + aside + pointer.Forward() * std::sqrt(squaredAhead);
    // The angle limit comes first, and the weight then takes its share of the limited turn.
    rig.Turn(*_bone, RotateTowards(_bone->Rotation(), Swung(*_bone, aimedAt, _target->Position()), _maxAngle), weight);
}

void TwoBoneConstraint::Bind(Fields& fields) {
    RigConstraint::Bind(fields);
    FIELDS(fields, _tip, _target, _hint, _rotationWeight);
}

void TwoBoneConstraint::Solve(Rig& rig, float weight) const {
    if (!_tip || !_target)
        return;
    // The tip must have a parent and a grandparent: these are the two bones.
    SceneObject& lower = *_tip->Parent();
    SceneObject& upper = *lower.Parent();
    const Vector3 root = upper.Position();
    // The weight moves the goal and not the bones' rotations, so the tip goes to the target in a
    // straight line. The target is read before any turn, which would carry it along if it hung
    // from these bones.
    const Vector3 goal = Lerp(_tip->Position(), _target->Position(), weight);
    const Quaternion goalRotation = _target->Rotation();
    const Vector3 direction = Normalized(goal - root);
    // A goal right at the root gives no direction, and `reach` would be a zero divisor below.
    if (direction == Vector::Zero)
        return;

    const Vector3 bendTowards = _hint ? Lerp(lower.Position(), _hint->Position(), weight) : lower.Position();
    Vector3 side = Normalized(Across(bendTowards - root, direction));
    // A straight limb without a hint has no bend to follow, so any side at right angles will do.
    if (side == Vector::Zero)
        side = LookRotation(direction) * Vector::Down;

    // The law of cosines places the joint between the bones.
    const float upperLength = Distance(root, lower.Position());
    const float squaredLower = SquaredDistance(lower.Position(), _tip->Position());
    const float reach = Distance(root, goal);
    // Bones of 3 and 4 with a reach of 5 put the joint 1.8 along and 2.4 to the side. The clamp
    // keeps the root below from going negative: at a reach of 10, 4.65 becomes 3 and the limb is
    // stretched straight.
    const float along =
        Clamp((upperLength * upperLength + reach * reach - squaredLower) / (2 * reach), -upperLength, upperLength);
    const Vector3 joint = root + direction * along + side * std::sqrt(upperLength * upperLength - along * along);

    // From the top down, as each turn carries the bones below: `lower` is swung from where the tip
    // is by then, and the tip's own rotation is set last.
    rig.Turn(upper, Swung(upper, lower.Position(), joint));
    rig.Turn(lower, Swung(lower, _tip->Position(), goal));
    rig.Turn(*_tip, goalRotation, weight * _rotationWeight);
}

void Rig::Bind(Fields& fields) {
    FIELDS(fields, _weight);
}

void Rig::OnEnable() {
    // Inactive ones are collected too, because this list is made only here and `Solve` checks
    // which are running.
    _constraints = Object().GetComponentsInChildren<RigConstraint>(Search::IncludeInactive);
    Animation::Add(*this);
}

void Rig::Turn(SceneObject& bone, Quaternion rotation, float share) {
    const Quaternion before = bone.LocalRotation();
    bone.SetRotation(Slerp(bone.Rotation(), rotation, share));
    // The local rotation is read back because `Release` compares it exactly.
    _turned.push_back({bone, before, bone.LocalRotation()});
}

void Rig::Release() {
    // Newest first, so that a bone turned from A to B and then to C goes back through B to A. A
    // bone that something has posed since no longer matches and keeps its new rotation.
    for (const auto& [bone, before, after] : _turned | std::views::reverse)
        if (bone && bone->LocalRotation() == after)
            bone->SetLocalPose(bone->LocalPosition(), before, bone->LocalScale());
    _turned.clear();
}

void Rig::Solve() {
    for (const Ref<RigConstraint>& constraint : _constraints)
        if (constraint && constraint->IsRunning() && _weight * constraint->Weight() > 0)
            constraint->Solve(*this, _weight * constraint->Weight());
}

} // namespace engine

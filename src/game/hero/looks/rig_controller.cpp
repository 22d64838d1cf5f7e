/*
 * Eases the rig's weight towards 1 or 0 each frame and keeps the aim point on the target's
 * collider. The wanted weight follows a counter that DisableRig lowers and EnableRig raises, so
 * callers must pair the two. Fitting a gun sets the hand constraints from its visual settings and
 * its model's left hand point.
 */
#include "game/hero/looks/rig_controller.h"

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/looks/gun_point.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr float FadeRate = 10; ///< The share of its way that the rig's weight goes in a second.

/// The menu has no leading hero, and shows the first carried gun.
GunId GunInHand() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    const GunId gunId = hero ? hero->Shooter()->GunId() : GunId::None;
    // Needs at least one gun in the data, since at(0) throws on an empty list.
    return gunId != GunId::None ? gunId : Data().GunDataManager().GunIds().at(0);
}

} // namespace

REGISTER_CLASS(RigController);

void RigController::Bind(Fields& fields) {
    FIELDS(fields, _rig, _aimPoint, _leftHandPointTransform, _isAiming, _rightHandAimConstraint, _leftHandIkConstraint,
           _gunPoint);
}

void RigController::DisableRig() {
    // Two requests bring the counter to -2. The first withdrawal leaves -1 and the rig stays off;
    // the second gives 0 and brings it back.
    --_askersCount;
    UpdateRigState();
}

void RigController::EnableRig() {
    ++_askersCount;
    UpdateRigState();
}

void RigController::SetTarget(Ref<Enemy> target) {
    _target = target;
    // OnFrame leaves the point alone when there is no target, so it is returned here to its place
    // at waking.
    if (!target)
        _aimPoint->SetLocalPosition(_startAimPosition);
}

void RigController::UpdateGunSettings() {
    const GunId gunId = GunInHand();
    const VisualGunSettings* gun = Visuals().Gun(gunId);
    if (!gun)
        return;
    _rightHandAimConstraint->SetWeight(gun->IsUseRightHandAim ? 1 : 0);
    const Ref<SceneObject> leftHandPoint = _gunPoint->GetGun(gunId)->LeftHandPoint;
    _leftHandIkConstraint->SetWeight(leftHandPoint ? 1 : 0);
    if (leftHandPoint)
        StartRoutine(PlaceLeftHand(leftHandPoint));
}

void RigController::OnWake() {
    _startAimPosition = _aimPoint->LocalPosition();
    _rigWeight = _isAiming ? 1 : 0;
}

void RigController::OnEnable() {
    // Starts the count afresh, so requests from before a disabling no longer hold the rig off.
    _askersCount = 0;
    UpdateRigState();
}

void RigController::OnFrame() {
    if (_target && _target->Collider())
        _aimPoint->SetPosition(_target->Collider()->Position());
    // At 60 frames a second this covers 10 / 60, a sixth of the remaining way, so the weight moves
    // fast at first and then ever more slowly.
    _rig->SetWeight(Lerp(_rig->Weight(), _rigWeight, Time::Delta() * FadeRate));
}

// Copies the pose once, a frame after the gun is fitted, so another gun needs another
// UpdateGunSettings.
Routine RigController::PlaceLeftHand(Ref<SceneObject> point) {
    co_await NextFrame();
    _leftHandPointTransform->SetPosition(point->Position());
    _leftHandPointTransform->SetRotation(point->Rotation());
}

} // namespace game

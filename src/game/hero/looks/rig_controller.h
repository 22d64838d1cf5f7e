#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Rig;
class RigConstraint;
} // namespace engine

namespace game {

class Enemy;
class GunPoint;

/// Points a hero's gun at its target and keeps the left hand on the gun. Whatever needs the arms for something else
/// asks the rig off, and it fades back in when every such request has been withdrawn.
class RigController final : public Component {
public:
    void Bind(Fields& fields) override;

    void DisableRig();
    void EnableRig();
    void UpdateRigState() { _rigWeight = _askersCount < 0 ? 0 : 1; }

    /// An enemy, or nothing.
    void SetTarget(Ref<Enemy> target);
    /// Fits the constraints to the gun in the leading hero's hand.
    void UpdateGunSettings();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    Routine PlaceLeftHand(Ref<SceneObject> point);

    Ref<Rig> _rig;
    Ref<SceneObject> _aimPoint;
    Ref<SceneObject> _leftHandPointTransform;
    bool _isAiming = false;
    Ref<RigConstraint> _rightHandAimConstraint;
    Ref<RigConstraint> _leftHandIkConstraint;
    Ref<GunPoint> _gunPoint;

    float _rigWeight = 0; ///< What the rig's weight eases to.
    Vector3 _startAimPosition;
    Ref<Enemy> _target;
    int _askersCount = 0; ///< Minus the number of requests.
};

} // namespace game

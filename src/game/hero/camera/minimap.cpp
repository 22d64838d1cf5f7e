/*
 * Keeps the minimap's anchor on the leading hero and each mark within a set radius of that hero.
 * Both are placed anew after animation in every frame.
 */
#include "game/hero/camera/minimap.h"

#include "game/hero/camera/fallow_player.h"
#include "game/hero/player_controller.h"

namespace game {

REGISTER_CLASS(MinimapCamera);
REGISTER_CLASS(ClampedMinimapPoint);

void MinimapCamera::OnStart() {
    // Only the heading is copied, once; the rig's pitch and roll are dropped.
    if (const Ref<FallowPlayer> rig = FallowPlayer::Instance())
        Object().SetRotation(Euler(0, EulerAngles(rig->Object().Rotation()).y, 0));
}

void MinimapCamera::OnAfterAnimation() {
    // A hero found in this frame is followed from the next one.
    if (_player)
        Object().SetPosition(_player->Position());
    else if (const Ref<PlayerController> hero = PlayerController::Instance())
        _player = hero->Object();
}

void ClampedMinimapPoint::Bind(Fields& fields) {
    FIELDS(fields, _maxDistance, _arrow, _dot, _yOffset);
}

void ClampedMinimapPoint::OnAfterAnimation() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!hero)
        return;
    // Measured from the parent, because the mark's own position is overwritten below.
    const Vector3 offset = Object().Parent()->Position() - hero->Position();
    const bool isInside = Length(offset) <= _maxDistance;
    _arrow->SetActive(!isInside);
    _dot->SetActive(isInside);
    Object().SetForward(offset);
    // With a limit of 20 m and a parent 50 m away, the arrow sits 20 m from the hero.
    Object().SetPosition(hero->Position() + ClampLength(offset, _maxDistance) + Vector::Up * _yOffset);
}

} // namespace game

/*
 * Registers the two settings classes and lists the fields that each one binds; `MeshType` binds
 * its own pair, as the gun's `DefaultMeshParts` hold such pairs by value.
 */
#include "game/data/settings/visual_settings.h"

#include "engine/animation/animator_controller.h"
#include "engine/render/mesh.h"
#include "game/foundation/pool.h"
#include "game/hero/guns/shootable.h"
#include "game/hero/looks/gun_point.h"

namespace game {

REGISTER_CLASS(VisualItemSettings);
REGISTER_CLASS(VisualGunSettings);

// Not registered like the classes above, since it is only a plain value inside other settings.
void MeshType::Bind(Fields& fields) {
    FIELDS(fields, Normal, LowPoly);
}

void VisualItemSettings::Bind(Fields& fields) {
    FIELDS(fields, Mesh, MeshLP);
}

void VisualGunSettings::Bind(Fields& fields) {
    FIELDS(fields, IsMelee, Id, Gun, FireScript, FireHash, Bullet, Shell, GunFire, FireSound, HitSound, ReloadingStart,
           ReloadingEnd, AnimatorOverrideController, DefaultMeshParts, IsUseRightHandAim);
}

} // namespace game

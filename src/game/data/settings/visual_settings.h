#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class AnimatorController;
class Mesh;
} // namespace engine

namespace game {

class GunGO;
class Pooled;
class Shootable;

/// The two meshes of one thing: the normal one for the menu, the low-poly one for levels.
struct MeshType {
    void Bind(Fields& fields);
    const Asset<Mesh>& Get(bool isLowPoly) const { return isLowPoly ? LowPoly : Normal; }
    bool operator==(const MeshType&) const = default;

    Asset<Mesh> Normal;
    Asset<Mesh> LowPoly;
};

/// The meshes that a hero's body is made of, or that an item puts in their place.
class VisualItemSettings final : public Settings {
public:
    using Meshes = OrderedMap<ClothId, Asset<engine::Mesh>>;

    void Bind(Fields& fields) override;

    Meshes Mesh;
    Meshes MeshLP;
};

/// How a gun looks, sounds and fires.
class VisualGunSettings final : public Settings {
public:
    void Bind(Fields& fields) override;

    bool IsMelee = false;
    GunId Id = GunId::None;
    Template<GunGO> Gun;
    std::shared_ptr<Shootable> FireScript; ///< One object for every hero who carries the gun.
    std::string FireHash = "FireBullet";   ///< The animator flag that starts a shot.
    Template<Pooled> Bullet;
    Template<Pooled> Shell;
    EffectTypeId GunFire = EffectTypeId::Test;
    SoundType FireSound = SoundType::FirePistol;
    SoundType HitSound = SoundType::HitEnemy;
    SoundType ReloadingStart = SoundType::ReloadingStart;
    SoundType ReloadingEnd = SoundType::ReloadingEnd;
    Asset<AnimatorController> AnimatorOverrideController;
    OrderedMap<GunGradeSlotId, MeshType> DefaultMeshParts; ///< Shown in the slots that hold no attachment.
    bool IsUseRightHandAim = true;
};

} // namespace game

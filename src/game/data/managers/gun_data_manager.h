#pragma once

#include "game/data/managers/base_data_manager.h"

namespace game {

/// The owned guns, the ones that a hero carries, and trying out a gun that is not owned. Where no hero is named, it is
/// the active one.
class GunDataManager final : public EquipmentDataManager {
public:
    using EquipmentDataManager::EquipmentDataManager;

    /// Null for a gun that is not owned.
    std::shared_ptr<game::GunSave> GunSave(GunId gun) const { return SaveData.Guns.ValueOr(gun); }
    std::vector<std::shared_ptr<game::GunSave>> GunSaves() const;
    /// The carried guns: the record's own list, whose first is the one in hand.
    const std::vector<GunId>& Guns(HeroId hero) const { return SaveData.Heroes.At(hero)->GunIds; }
    const std::vector<GunId>& GunIds() const { return Guns(SaveData.ActiveHero); }
    /// The gun in hand.
    std::shared_ptr<game::GunSave> Gun(HeroId hero) const { return GunSave(SaveData.Heroes.At(hero)->GunId); }
    std::shared_ptr<game::GunSave> Gun() const { return Gun(SaveData.ActiveHero); }
    const game::GunSettings* GunSettings(GunId gun) const { return StaticData.GunSettings(gun); }
    const game::GunSettings* GunSettings(HeroId hero) const { return GunSettings(SaveData.Heroes.At(hero)->GunId); }
    const game::GunSettings* GunSettings() const { return GunSettings(SaveData.ActiveHero); }

    void AddGun(GunId gun, int parts) { AddParts(SaveData.Guns, gun, parts); }

    /// A full list drops its last gun.
    void AddGunToCurrentGunsList(GunId gun, bool isInEnd);
    /// The only gun stays.
    void RemoveGunFromList(GunId gun);
    /// Swaps a carried gun with the one at `index`.
    void ChangeGunPosition(GunId gun, int index);
    /// Puts the first carried gun in hand. It does not save.
    void UpdateGunId();
    /// Puts a gun that was just won in hand, unless it is a katana, an axe or a grenade.
    void EquipNewGun(GunId gun);
    bool IsMeleeOnly() const;

    bool IsHaveSlot(GunId gun, GunGradeSlotId slot) const;
    /// Whether the gun has the attachment's slot, and that is free.
    bool IsCanEquipGunGrade(GunId gun, GunGradeId grade) const;
    /// Whether that is so for the gun in hand and any owned attachment.
    bool IsCanEquipGunGrade() const;
    /// On the gun in hand.
    bool IsGradeEquipped(GunGradeId grade) const;
    /// Takes off every attachment whose slot its gun no longer has. It does not save.
    void RemoveDisabledSlots();

    /// Lends the player a gun until `RemoveTestGun`. Neither saves.
    void SetTestGun(std::shared_ptr<game::GunSave> gun);
    bool IsGunTest() const { return SaveData.BeforeTestGunId != GunId::None; }
    void RemoveTestGun();

private:
    HeroSave& Hero() const { return *SaveData.Heroes.At(SaveData.ActiveHero); }
    void ReplaceGunInHand(GunId gun);
};

} // namespace game

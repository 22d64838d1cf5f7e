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
    /// The owned guns that have settings.
    std::vector<std::shared_ptr<game::GunSave>> GunSaves() const;
    /// The carried guns that are owned and have settings, in the record's order, the first being the one in hand; or
    /// else the first owned gun that has settings. The record's own list stays as it is.
    std::vector<GunId> Guns(HeroId hero) const;
    std::vector<GunId> GunIds() const { return Guns(ActiveHero()); }
    /// The gun in hand.
    std::shared_ptr<game::GunSave> Gun(HeroId hero) const { return GunSave(Guns(hero).front()); }
    std::shared_ptr<game::GunSave> Gun() const { return Gun(ActiveHero()); }
    const game::GunSettings* GunSettings(GunId gun) const { return StaticData.GunSettings(gun); }
    const game::GunSettings* GunSettings(HeroId hero) const { return GunSettings(Guns(hero).front()); }
    const game::GunSettings* GunSettings() const { return GunSettings(ActiveHero()); }

    void AddGun(GunId gun, int parts) { AddParts(SaveData.Guns, gun, parts); }

    /// A full list drops its last gun.
    void AddGunToCurrentGunsList(GunId gun, bool isInEnd);
    /// The only gun stays.
    void RemoveGunFromList(GunId gun);
    /// Swaps a carried gun with the one at `index` of `GunIds`.
    void ChangeGunPosition(GunId gun, int index);
    /// Drops the carried guns that `GunIds` would show past `MaxGunsCount`. It does not save.
    void TrimCarriedGuns();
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
    HeroSave& Hero() const { return *SaveData.Heroes.At(ActiveHero()); }
    bool IsUsable(GunId gun) const { return SaveData.Guns.Contains(gun) && StaticData.HasSettings(gun); }
    /// Where the carried gun at `index` of `GunIds` stands in the record's list, or its end. Limits and places count
    /// only these guns, so that an entry which cannot be used keeps its place and takes none.
    std::vector<GunId>::iterator CarriedAt(int index) const;
    void ReplaceGunInHand(GunId gun);
};

} // namespace game

/*
 * Keeps the active hero's carried guns, the gun in hand and the attachments in step with what is
 * owned and has settings. Reads go through Guns, which filters the list and always yields at least
 * one id. Edits work on the record's own list, where CarriedAt turns a visible index into a place,
 * and those that can change the front entry then call UpdateGunId, which copies it into GunId. The
 * hero being edited must be owned.
 */
#include "game/data/managers/gun_data_manager.h"

namespace game {

std::vector<std::shared_ptr<GunSave>> GunDataManager::GunSaves() const {
    std::vector<std::shared_ptr<game::GunSave>> saves;
    for (const auto& [id, save] : SaveData.Guns)
        if (StaticData.HasSettings(id))
            saves.push_back(save);
    return saves;
}

std::vector<GunId> GunDataManager::Guns(HeroId hero) const {
    std::vector<GunId> carried;
    if (const std::shared_ptr<HeroSave> save = SaveData.Heroes.ValueOr(hero))
        std::ranges::copy_if(save->GunIds, std::back_inserter(carried), [this](GunId gun) { return IsUsable(gun); });
    if (carried.empty()) {
        const std::vector<std::shared_ptr<game::GunSave>> owned = GunSaves();
        // The pistol's id is given even if it is not owned, so callers may take front() without a
        // check, but the record that Gun then looks up can be null.
        carried.push_back(owned.empty() ? GunId::Pistol : owned.front()->Id);
    }
    return carried;
}

void GunDataManager::AddGunToCurrentGunsList(GunId gun, bool isInEnd) {
    std::vector<GunId>& carried = Hero().GunIds;
    // Taken out first, so that a gun which is already carried only moves and does not push another
    // one out.
    RemoveFirst(carried, gun);
    // An occupied last place means a full list: with a limit of three, a usable gun at index 2 has
    // to go before the new one enters.
    if (const auto last = CarriedAt(game::StaticData::MaxGunsCount - 1); last != carried.end())
        carried.erase(last);
    carried.insert(isInEnd ? carried.end() : carried.begin(), gun);
    UpdateGunId();
    DataChanged();
}

void GunDataManager::RemoveGunFromList(GunId gun) {
    std::vector<GunId>& carried = Hero().GunIds;
    if (!Contains(carried, gun))
        return;
    if (carried.size() == 1) {
        Log::Info("Cant Remove Last Gun");
        return;
    }
    RemoveFirst(carried, gun);
    UpdateGunId();
    DataChanged();
}

void GunDataManager::ChangeGunPosition(GunId gun, int index) {
    std::vector<GunId>& carried = Hero().GunIds;
    const auto from = std::ranges::find(carried, gun);
    // A gun that stands in for an unusable list is in no place of its own.
    if (const auto to = CarriedAt(index); from != carried.end() && to != carried.end())
        std::iter_swap(from, to);
    UpdateGunId();
    DataChanged();
}

void GunDataManager::TrimCarriedGuns() {
    std::vector<GunId>& carried = Hero().GunIds;
    // Each erase brings the next surplus gun to the same index, and the place is looked up again
    // because erasing invalidates iterators.
    while (CarriedAt(game::StaticData::MaxGunsCount) != carried.end())
        carried.erase(CarriedAt(game::StaticData::MaxGunsCount));
}

std::vector<GunId>::iterator GunDataManager::CarriedAt(int index) const {
    std::vector<GunId>& carried = Hero().GunIds;
    auto place = carried.begin();
    // Only usable guns raise the count. For index 1 in a list of usable, unusable, usable, the
    // first makes it 1, the second is skipped and the third matches. An index that is negative or
    // too large ends at end().
    for (int passed = 0; place != carried.end(); ++place)
        if (IsUsable(*place) && passed++ == index)
            break;
    return place;
}

void GunDataManager::UpdateGunId() {
    // A record may carry none, and what stands in for them takes no place in the list.
    if (!Hero().GunIds.empty())
        Hero().GunId = Hero().GunIds.front();
}

void GunDataManager::EquipNewGun(GunId gun) {
    const bool isSpecialist =
        gun == GunId::Katana || gun == GunId::Axe || gun == GunId::Grenade || gun == GunId::FlashGrenade;
    if (gun != Hero().GunId && !isSpecialist)
        AddGunToCurrentGunsList(gun, false);
}

bool GunDataManager::IsMeleeOnly() const {
    // The list is never empty, so this cannot be true merely for want of guns.
    return std::ranges::all_of(
        GunIds(), [](GunId gun) { return gun == GunId::Axe || gun == GunId::Bat || gun == GunId::Katana; });
}

bool GunDataManager::IsHaveSlot(GunId gun, GunGradeSlotId slot) const {
    const game::GunSettings* settings = gun == GunId::None ? nullptr : GunSettings(gun);
    return settings && Contains(settings->GunSlots, slot);
}

bool GunDataManager::IsCanEquipGunGrade(GunId gun, GunGradeId grade) const {
    const std::shared_ptr<game::GunSave> save = GunSave(gun);
    const GunGradeSettings* wanted = StaticData.GradeSettings(grade);
    if (!save || !wanted || !IsHaveSlot(gun, wanted->SlotId))
        return false;
    // An attachment that is already on this gun fills its own slot and so gives false; an
    // installed one without settings blocks nothing.
    return std::ranges::none_of(save->GradeIds, [&](GunGradeId installed) {
        const GunGradeSettings* settings = StaticData.GradeSettings(installed);
        return settings && settings->SlotId == wanted->SlotId;
    });
}

bool GunDataManager::IsCanEquipGunGrade() const {
    return std::ranges::any_of(SaveData.GunGrades.Keys(),
                               [this](GunGradeId grade) { return IsCanEquipGunGrade(Hero().GunId, grade); });
}

bool GunDataManager::IsGradeEquipped(GunGradeId grade) const {
    const std::shared_ptr<game::GunSave> gun = Gun();
    return gun && Contains(gun->GradeIds, grade);
}

void GunDataManager::RemoveDisabledSlots() {
    for (const auto& [id, save] : SaveData.Guns) {
        const game::GunSettings* gun = GunSettings(id);
        // Without settings for both the gun and the attachment the slot cannot be judged, and the
        // attachment stays on.
        std::erase_if(save->GradeIds, [&](GunGradeId installed) {
            const GunGradeSettings* grade = StaticData.GradeSettings(installed);
            return gun && grade && !Contains(gun->GunSlots, grade->SlotId);
        });
    }
}

void GunDataManager::SetTestGun(std::shared_ptr<game::GunSave> gun) {
    // RemoveTestGun deletes the lent gun's entry, so an owned gun must not be lent, or the player
    // would lose it.
    if (SaveData.Guns.Contains(gun->Id)) {
        Log::Info("SomeThing wrong here");
        return;
    }
    // Or the gun tried before would pass for the player's own.
    RemoveTestGun();
    // Read only after the earlier trial has ended: with a bat in hand, trying one gun and then
    // another still stores the bat, not the first loan.
    SaveData.BeforeTestGunId = Hero().GunId;
    SaveData.Guns[gun->Id] = gun;
    ReplaceGunInHand(gun->Id);
}

void GunDataManager::RemoveTestGun() {
    if (!IsGunTest())
        return;
    // GunId still names the lent gun here, so its entry goes before the hand changes.
    SaveData.Guns.Remove(Hero().GunId);
    // The exchange also resets the stored id to None, which is what ends the trial for IsGunTest.
    ReplaceGunInHand(std::exchange(SaveData.BeforeTestGunId, GunId::None));
}

void GunDataManager::ReplaceGunInHand(GunId gun) {
    HeroSave& hero = Hero();
    RemoveFirst(hero.GunIds, hero.GunId);
    hero.GunIds.insert(hero.GunIds.begin(), gun);
    UpdateGunId();
}

} // namespace game

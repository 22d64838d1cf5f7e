/*
 * Shows what is fitted in the equipment slots of a gun and of the hero, and turns taps into
 * broadcast events for other menus to answer. `GunGradeSlotsContainer` makes an icon for each slot
 * of a gun, and the icon works out which attachment sits there. `HeroGunSlot` and `HeroItemSlot`
 * read their record afresh in `UpdateView`, on being enabled and at each data change they listen
 * for. Filling either of these two may also raise a tutorial pointer, whose action opens the same
 * menu as a tap would.
 */
#include "game/ui/menu/inventory/equipment_slots.h"

#include "engine/render/sprite.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/plugins_manager.h"
#include "game/ui/menu/inventory/tutorial_steps.h"

namespace game {

REGISTER_CLASS(GunGradeSlotIcon);
REGISTER_CLASS(GunGradeSlotsContainer);
REGISTER_CLASS(HeroGunSlot);
REGISTER_CLASS(HeroItemSlot);

namespace {

// Serves as the projection when attachments are searched by slot. It dereferences the settings, so
// the id must be one that has them.
GunGradeSlotId SlotOf(GunGradeId grade) {
    return Data().StaticData().GradeSettings(grade)->SlotId;
}

} // namespace

void GunGradeSlotIcon::Bind(Fields& fields) {
    FIELDS(fields, _slotImage, _emptyButton, _installMark, _gunGradeIcon);
}

void GunGradeSlotIcon::Set(GunGradeSlotId slotId, std::shared_ptr<GunSave> gunSave) {
    _gunGradeSlotId = slotId;
    _gunSave = std::move(gunSave);
    _slotImage->SetSprite(Visuals().Icon(slotId));
    // A gun on show in the shop is not the player's, and nothing can be installed on it.
    const bool isOwned = Data().GunDataManager().GunSave(_gunSave->Id) != nullptr;
    _emptyButton->SetInteractable(isOwned);
    _installMark->SetActive(isOwned);
    // Compares the slot of each installed attachment with `slotId` and takes the first match. If
    // the gun has attachments for slots X and Y, the icon of Y passes over the first and shows the
    // second, while an icon of slot Z ends up with `None`.
    const auto installed = std::ranges::find(_gunSave->GradeIds, slotId, SlotOf);
    Set(installed != _gunSave->GradeIds.end() ? *installed : GunGradeId::None);
}

// Either the slot's own picture or the attachment's icon is active, not both. `_gunSave` is handed
// on to the icon, so the overload that stores it has to run first.
void GunGradeSlotIcon::Set(GunGradeId id) {
    _slotImage->Object().SetActive(id == GunGradeId::None);
    _gunGradeIcon->Object().SetActive(id != GunGradeId::None);
    if (id != GunGradeId::None)
        _gunGradeIcon->Set(Data().GradesDataManager().GunGradeSave(id), _gunSave);
}

void GunGradeSlotIcon::OnEmptyIconTap() {
    Broadcast(EventShowGunItemsList{.GunGradeSlotId = _gunGradeSlotId, .GunSave = _gunSave});
}

void GunGradeSlotsContainer::Bind(Fields& fields) {
    FIELDS(fields, _gunGradeSlot);
}

void GunGradeSlotsContainer::Set(const std::shared_ptr<GunSave>& gunSave) {
    Clear();
    std::vector<Ref<GunGradeSlotIcon>> icons;
    // `emplace_back` returns the reference it has just stored, so `Set` acts on the new icon while
    // `icons` keeps it for the search below.
    for (const GunGradeSlotId slot : Data().StaticData().GunSettings(gunSave->Id)->GunSlots)
        icons.emplace_back(Get(_gunGradeSlot, Object()))->Set(slot, gunSave);
    // An attachment whose slot is not among the gun's `GunSlots` finds no icon and is passed over.
    for (const GunGradeId grade : gunSave->GradeIds)
        if (const Ref<GunGradeSlotIcon> icon = BySlotId(icons, SlotOf(grade)))
            icon->Set(grade);
}

Ref<GunGradeSlotIcon> GunGradeSlotsContainer::BySlotId(const std::vector<Ref<GunGradeSlotIcon>>& icons,
                                                       GunGradeSlotId slotId) {
    const auto found = std::ranges::find_if(icons, [slotId](const auto& icon) { return icon->SlotId() == slotId; });
    return found != icons.end() ? *found : nullptr;
}

void HeroGunSlot::Bind(Fields& fields) {
    FIELDS(fields, _gunIcon, _button);
}

void HeroGunSlot::UpdateView() {
    SetSlotData(Data().GunDataManager().Gun());
}

// The record must not be null, since its id is read below; unlike an item slot, this one has no
// empty state.
void HeroGunSlot::SetSlotData(std::shared_ptr<GunSave> save) {
    _save = std::move(save);
    _gunIcon->Set(_save);
    // Evaluated at every refresh, so the lesson can start as soon as a data change makes it due,
    // without the menu being reopened. It also waits until the `EquipNewGun` check is done.
    if (TutorialSteps::IsGradeGunDue(_save->Id) && Data().IsCheckDone(CheckId::EquipNewGun)) {
        TutorialSteps::PointAt(*_gunIcon, {this, &HeroGunSlot::ShowGunMenu});
        TutorialSteps::LogStart(TutorialSteps::GunGraded);
    }
}

void HeroGunSlot::ShowGunMenu() {
    Broadcast(EventShowSelectWeaponMenu{});
}

void HeroGunSlot::OnEnable() {
    Listen(_button->Clicked, &HeroGunSlot::ShowGunMenu);
    Listen(Data().GunDataManager().EventDataChanged, &HeroGunSlot::UpdateView);
    Listen(Data().GradesDataManager().EventDataChanged, &HeroGunSlot::UpdateView);
    // The listeners only answer later changes, so the first fill is made by hand. This also
    // catches up with what changed while the slot was disabled and not listening.
    UpdateView();
}

void HeroItemSlot::Bind(Fields& fields) {
    FIELDS(fields, _emptyImage, _slotId, _emptyButton, _heroItemIcon);
}

void HeroItemSlot::UpdateView() {
    SetSlotData(Data().ItemsDataManager().HeroItemSave(_slotId));
}

void HeroItemSlot::SetSlotData(std::shared_ptr<HeroItemSave> save) {
    _save = std::move(save);
    // The button is active only while the slot is empty, so a tap leads to the list of items just
    // then. With an item worn, its icon takes the button's place.
    _emptyButton->Object().SetActive(!_save);
    _heroItemIcon->Object().SetActive(_save != nullptr);
    if (!_save) {
        _emptyImage->SetSprite(Visuals().Icon(_slotId));
        // Everything below dereferences `_save`, so an empty slot has to stop here.
        return;
    }
    _heroItemIcon->Set(_save);
    // The lesson needs an item that can be graded now and a `GradeItem` check that is not yet
    // done. The icon is filled before the pointer is aimed at it.
    if (Data().ResourceDataManager().IsCanGrade(*_save) && !Data().IsCheckDone(CheckId::GradeItem)) {
        TutorialSteps::PointAt(*_heroItemIcon, {this, &HeroItemSlot::ShowItemMenu});
        Plugins().Analytics().LogTutorialBegin();
        TutorialSteps::LogStart(TutorialSteps::ItemGraded);
    }
}

void HeroItemSlot::ShowItemMenu() {
    // A pointer may outlast the item that it was raised for.
    if (_save)
        Broadcast(EventShowItemInfo{.Save = _save});
}

void HeroItemSlot::ShowItemsList() {
    Broadcast(EventShowItems{.SlotId = _slotId});
}

void HeroItemSlot::OnEnable() {
    Listen(Data().ItemsDataManager().EventDataChanged, &HeroItemSlot::UpdateView);
    Listen(Data().HeroDataManager().EventDataChanged, &HeroItemSlot::UpdateView);
    Listen(_emptyButton->Clicked, &HeroItemSlot::ShowItemsList);
    UpdateView();
}

} // namespace game

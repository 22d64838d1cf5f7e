/*
 * Runs the popups in which the player picks guns, hero items and attachments. They subscribe when
 * enabled, and choices made on the tiles reach them through the event bus or as a change of the
 * data. The gun picker and the item list simply close on such a change, whereas the carried guns
 * and the attachment list redraw themselves.
 */
#include "game/ui/menu/inventory/popups/list_popups.h"

#include "engine/render/sprite.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/sound/feedback.h"
#include "game/ui/menu/inventory/tiles/tile_lists.h"
#include "game/ui/menu/inventory/weapon_slots.h"

namespace game {

REGISTER_CLASS(PopupGunsToSelectList);
REGISTER_CLASS(PopupSelectWeaponSlot);
REGISTER_CLASS(PopupItemsList);
REGISTER_CLASS(PopupGunGradesList);

void PopupGunsToSelectList::Bind(Fields& fields) {
    FIELDS(fields, _closeButton);
}

void PopupGunsToSelectList::OnEnable() {
    Listen(_closeButton->Clicked, &PopupGunsToSelectList::Close);
    // Closing on a change means the picker never has to refresh its tiles while it is open.
    Listen(Data().GunDataManager().EventDataChanged, &PopupGunsToSelectList::Close);
}

void PopupSelectWeaponSlot::Bind(Fields& fields) {
    FIELDS(fields, _closeButton, _overlayButton, _weaponSlots, _addButton, _popupGunsToSelectList);
    METHOD(fields, HideSelectList);
}

void PopupSelectWeaponSlot::InitSlots() {
    WeaponSlot::ShowCarriedGuns(_weaponSlots, *_addButton);
}

void PopupSelectWeaponSlot::Enabled() {
    Listen(_closeButton->Clicked, &PopupSelectWeaponSlot::OnClose);
    Listen(_overlayButton->Clicked, &PopupSelectWeaponSlot::OnClose);
    Listen(_addButton->Clicked, &PopupSelectWeaponSlot::OnAddTap);
    Listen(Data().GunDataManager().EventDataChanged, &PopupSelectWeaponSlot::InitSlots);
    Listen(Bus<EventGunSelected>(), &PopupSelectWeaponSlot::OnGunSelected);
    // The listener covers only changes from now on, so the slots are filled once by hand for
    // whatever happened while the popup was disabled.
    InitSlots();
}

// Neither closes the picker nor refills the slots itself; both follow from the change event of the
// guns. The true puts the new gun last.
void PopupSelectWeaponSlot::OnGunSelected(const EventGunSelected& event) {
    Data().GunDataManager().AddGunToCurrentGunsList(event.GunId, true);
}

void PopupItemsList::Bind(Fields& fields) {
    FIELDS(fields, _slotImage, _closeButton, _heroItemIconsContainer);
}

void PopupItemsList::Set(HeroItemSlotId slotId) {
    _slotImage->SetSprite(Visuals().Icon(slotId));
    _heroItemIconsContainer->Set(slotId);
}

void PopupItemsList::OnEnable() {
    Listen(_closeButton->Clicked, &PopupItemsList::Close);
    Listen(Data().ItemsDataManager().EventDataChanged, &PopupItemsList::Close);
}

void PopupGunGradesList::Bind(Fields& fields) {
    FIELDS(fields, _closeButton, _gunGradesContainer);
}

void PopupGunGradesList::Set(std::shared_ptr<GunSave> gunSave, GunGradeSlotId slotId) {
    // Both arguments are kept so that OnDataUpdate can fill the list again for the same gun and
    // slot.
    _gunSave = std::move(gunSave);
    _gunGradeSlotId = slotId;
    _gunGradesContainer->Set(_gunSave, slotId);
}

void PopupGunGradesList::OnEnable() {
    Listen(_closeButton->Clicked, &PopupGunGradesList::Close);
    Listen(Data().GradesDataManager().EventDataChanged, &PopupGunGradesList::OnDataUpdate);
    Listen(Bus<EventShowGunItemInfo>(), &PopupGunGradesList::OnShowGunItemInfo);
    Listen(Bus<EventGunGradeSelected>(), &PopupGunGradesList::OnGunGradeSelected);
}

// After a refusal the list stays open, so the player can still look at the information or close
// it.
void PopupGunGradesList::OnGunGradeSelected(const EventGunGradeSelected& event) {
    // A gun on show in the shop is not the player's: installing would only take the attachment off their own.
    if (!Data().GunDataManager().GunSave(_gunSave->Id))
        return Feedback::Refused();
    // The change event can refill this list during the call, which needs _gunSave, so closing
    // waits until the installation is over.
    Data().GradesDataManager().EquipGunGrade(*event.GunGradeSave, *_gunSave);
    Close();
}

} // namespace game

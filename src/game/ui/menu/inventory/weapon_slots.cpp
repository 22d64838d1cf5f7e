/*
 * Shows the carried guns as a row of slots and turns taps and drops into calls on GunDataManager.
 * A slot does not redraw itself after such a call: WeaponSlotsController listens for the manager's
 * change event and refills the row through ShowCarriedGuns.
 */
#include "game/ui/menu/inventory/weapon_slots.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/ui/menu/inventory/tutorial_steps.h"

namespace game {

REGISTER_CLASS(WeaponIcon);
REGISTER_CLASS(WeaponSlot);
REGISTER_CLASS(WeaponSlotsController);

void WeaponIcon::Bind(Fields& fields) {
    FIELDS(fields, _gunViewIcon, _image);
}

void WeaponIcon::Init(std::shared_ptr<GunSave> save) {
    // The id is read before the pointer is moved on, since save is empty afterwards.
    _gunId = save->Id;
    _gunViewIcon->Set(std::move(save));
}

void WeaponIcon::OnBeginDrag(const PointerEvent& event) {
    // One finger owns the drag. A second one would otherwise record the icon's position in
    // mid-drag as the place to return to.
    if (_finger)
        return;
    _finger = event.Finger;
    _currentParent = Object().Parent();
    _startPosition = Position();
}

void WeaponIcon::OnDrag(const PointerEvent& event) {
    // With no drag under way _finger is empty and equals no finger. The offset is taken from the
    // press and not added up per event: an icon that began at x 400, pressed at 100 and now held
    // at 130, stands at 430.
    if (_finger == event.Finger)
        Object().SetPosition(_startPosition + Vector3(event.Position - event.PressPosition, 0));
}

void WeaponIcon::OnEndDrag(const PointerEvent& event) {
    if (_finger != event.Finger)
        return;
    _finger.reset();
    // The icon goes back wherever it was let go; a successful drop shows when the slots are
    // refilled.
    Object().SetPosition(_startPosition);
}

void WeaponSlot::Bind(Fields& fields) {
    FIELDS(fields, _removeButton, _infoButton, _weaponIcon, _isRemoveEnabled);
}

void WeaponSlot::ShowCarriedGuns(const std::vector<Ref<WeaponSlot>>& slots, Button& addButton) {
    const std::vector<GunId> carried = Data().GunDataManager().GunIds();
    const auto count = std::ssize(carried);
    // With two guns and four slots, slots 0 and 1 are filled and 2 and 3 hidden. With a single
    // gun, slot 0 is told it is the last one and hides its remove button.
    for (int i = 0; i < std::ssize(slots); ++i) {
        slots[i]->Object().SetActive(i < count);
        if (i < count)
            slots[i]->Init(i, carried[i], count == 1);
    }
    // Both limits count: a player who owns three guns and carries all three gets no button, even
    // if a fourth could be carried.
    addButton.Object().SetActive(count < StaticData::MaxGunsCount &&
                                 count < std::ssize(Data().GunDataManager().GunSaves()));
}

void WeaponSlot::Init(int index, GunId gunId, bool isLastOne) {
    _index = index;
    _gunId = gunId;
    _weaponIcon->Object().SetActive(gunId != GunId::None);
    if (gunId == GunId::None)
        return;
    _removeButton->Object().SetActive(_isRemoveEnabled && !isLastOne);
    _weaponIcon->Init(Data().GunDataManager().GunSave(gunId));
    // Only the first carried gun can start the lesson, so one refill never asks for several
    // highlights.
    if (gunId == Data().GunDataManager().GunIds().at(0) && TutorialSteps::IsGradeGunDue(gunId)) {
        TutorialSteps::PointAt(*this, {this, &WeaponSlot::OnInfoTap});
        TutorialSteps::LogStart(TutorialSteps::GunGraded);
    }
}

void WeaponSlot::OnDrop(const PointerEvent& event) {
    const Ref<WeaponIcon> icon = event.Dragged ? event.Dragged->GetComponent<WeaponIcon>() : nullptr;
    GunDataManager& guns = Data().GunDataManager();
    // Whatever is dropped may carry no WeaponIcon, or one whose gun is not carried; neither
    // changes the order.
    if (icon && std::ranges::count(guns.GunIds(), icon->GunId()) > 0)
        guns.ChangeGunPosition(icon->GunId(), _index);
}

void WeaponSlot::OnEnable() {
    Listen(_removeButton->Clicked, &WeaponSlot::OnRemoveTap);
    Listen(_infoButton->Clicked, &WeaponSlot::OnInfoTap);
}

void WeaponSlot::OnRemoveTap() {
    Data().GunDataManager().RemoveGunFromList(_gunId);
}

void WeaponSlot::OnInfoTap() {
    if (const std::shared_ptr<GunSave> save = Data().GunDataManager().GunSave(_gunId))
        Broadcast(EventShowGunInfo{.Save = save, .CloseOtherMenus = false, .AddGunAsLast = true});
}

void WeaponSlotsController::Bind(Fields& fields) {
    FIELDS(fields, _weaponSlots, _addButton);
}

void WeaponSlotsController::Enabled() {
    Listen(_addButton->Clicked, [] { Broadcast(EventShowGunsToSelectList{}); });
    Listen(Data().GunDataManager().EventDataChanged, &WeaponSlotsController::InitSlots);
    Listen(Bus<EventGunSelected>(),
           [](const EventGunSelected& event) { Data().GunDataManager().AddGunToCurrentGunsList(event.GunId, true); });
    InitSlots();
}

void WeaponSlotsController::InitSlots() {
    // Comes first because ShowCarriedGuns reads the carried ids straight away.
    Data().GunDataManager().TrimCarriedGuns();
    WeaponSlot::ShowCarriedGuns(_weaponSlots, *_addButton);
}

} // namespace game

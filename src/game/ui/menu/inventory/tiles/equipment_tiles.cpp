/*
 * Fills the inventory tiles of guns, attachments and hero items and sends out their taps. A view's
 * Set writes the level text and progress and then stores the record; the icons build on it,
 * pointing a due lesson at their button and subscribing to taps when enabled. Tap handlers read
 * the stored record at the moment of the tap, so a tile that is set again sends its latest record,
 * and Set must come before the first tap.
 */
#include "game/ui/menu/inventory/tiles/equipment_tiles.h"

#include "engine/render/sprite.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/ui/menu/inventory/tutorial_steps.h"

namespace game {

REGISTER_CLASS(GunViewIcon);
REGISTER_CLASS(GunIcon);
REGISTER_CLASS(SelectWeaponIcon);
REGISTER_CLASS(GunGradeView);
REGISTER_CLASS(GunGradeIcon);
REGISTER_CLASS(SelectGunGradeIcon);
REGISTER_CLASS(HeroItemView);
REGISTER_CLASS(HeroItemIcon);
REGISTER_CLASS(SelectHeroItemIcon);

namespace {

// True when at least one carried gun can take the attachment and no carried gun has it. If gun A
// has it and gun B has room, the answer is false; with no carried guns it is false as well.
bool IsWaitingForCarriedGun(GunGradeId grade) {
    const GunDataManager& guns = Data().GunDataManager();
    const auto hasRoom = [&](GunId gun) { return guns.IsCanEquipGunGrade(gun, grade); };
    // Dereferences without a test, so it relies on every carried id having a record.
    const auto hasIt = [&](GunId gun) { return std::ranges::count(guns.GunSave(gun)->GradeIds, grade) > 0; };
    return std::ranges::any_of(guns.GunIds(), hasRoom) && std::ranges::none_of(guns.GunIds(), hasIt);
}

} // namespace

// The type is written game::GunSave because the member GunSave hides that name inside the class.
void GunViewIcon::Set(std::shared_ptr<game::GunSave> save) {
    Set(save->Id, LevelText(*save));
    ShowProgress(*save, Visuals().GunIconByRarity(Data().StaticData().GunSettings(save->Id)->RarityId));
    // Moved last, since the calls above still read save.
    GunSave = std::move(save);
}

void GunIcon::Bind(Fields& fields) {
    GunViewIcon::Bind(fields);
    FIELDS(fields, _button, _isCanTap);
}

void GunIcon::Set(std::shared_ptr<game::GunSave> save) {
    GunViewIcon::Set(std::move(save));
    // Reads the member because save was moved away by the base Set. Each of the two guns has its
    // own check: MP5 stops attracting the pointer once EquipNewGun is done, whatever the state of
    // EquipFirstGun.
    const bool isNewGun = (GunSave->Id == GunId::ShortGun && !Data().IsCheckDone(CheckId::EquipFirstGun)) ||
                          (GunSave->Id == GunId::MP5 && !Data().IsCheckDone(CheckId::EquipNewGun));
    if (_isCanTap && isNewGun)
        TutorialSteps::PointAt(*_button, {this, &GunIcon::OnIconTap});
}

void GunIcon::OnEnable() {
    // With _isCanTap off, neither this nor Set touches _button, so a purely decorative icon can do
    // without one.
    if (_isCanTap)
        Listen(_button->Clicked, &GunIcon::OnIconTap);
}

void GunIcon::OnIconTap() {
    Broadcast(EventShowGunInfo{.Save = GunSave});
}

void SelectWeaponIcon::Bind(Fields& fields) {
    GunViewIcon::Bind(fields);
    FIELDS(fields, _button, _infoButton);
}

void SelectWeaponIcon::OnEnable() {
    Listen(_button->Clicked, [this] { Broadcast(EventGunSelected{.GunId = GunSave->Id}); });
    // Opened from the picker, the information leaves the other menus in place, and its equip
    // button will add the gun at the end of the carried ones.
    Listen(_infoButton->Clicked,
           [this] { Broadcast(EventShowGunInfo{.Save = GunSave, .CloseOtherMenus = false, .AddGunAsLast = true}); });
}

void GunGradeView::Bind(Fields& fields) {
    EquipmentTile::Bind(fields);
    FIELDS(fields, _emptySlotIndicator);
}

void GunGradeView::Set(std::shared_ptr<GunGradeSave> gradeSave, std::shared_ptr<game::GunSave> gunSave) {
    Set(gradeSave->Id, LevelText(*gradeSave));
    ShowProgress(*gradeSave, Visuals().ItemIconByRarity(Data().StaticData().GradeSettings(gradeSave->Id)->RarityId));
    _emptySlotIndicator->SetActive(IsWaitingForCarriedGun(gradeSave->Id));
    // The records are stored only after everything that reads gradeSave.
    GradeSave = std::move(gradeSave);
    GunSave = std::move(gunSave);
}

void GunGradeView::ShowInfo() {
    Broadcast(EventShowGunItemInfo{.GradeSave = GradeSave, .GunSave = GunSave});
}

void GunGradeIcon::Bind(Fields& fields) {
    GunGradeView::Bind(fields);
    FIELDS(fields, _button, _isCanTap);
}

void GunGradeIcon::Set(std::shared_ptr<GunGradeSave> gradeSave, std::shared_ptr<game::GunSave> gunSave) {
    GunGradeView::Set(std::move(gradeSave), std::move(gunSave));
    if (!_isCanTap)
        return;
    const GunDataManager& guns = Data().GunDataManager();
    // The level-up lesson needs an attachment that can be upgraded now and is already installed,
    // and it waits until the player has done the same lesson for a gun.
    if (Data().ResourceDataManager().IsCanGrade(*GradeSave) && guns.IsGradeEquipped(GradeSave->Id) &&
        !Data().IsCheckDone(CheckId::GradeGradeItem) && Data().IsCheckDone(CheckId::GradeGun))
        TutorialSteps::PointAt(*_button, {this, &GunGradeIcon::ShowInfo});
    // Checked independently of the lesson above, so both can apply in one call. The start is
    // logged on each Set while this lesson is due.
    if (guns.IsCanEquipGunGrade() && !Data().IsCheckDone(CheckId::EquipGradeItem)) {
        TutorialSteps::PointAt(*_button, {this, &GunGradeIcon::ShowInfo});
        TutorialSteps::LogStart(TutorialSteps::GunToolEquipped);
    }
}

void GunGradeIcon::OnEnable() {
    if (_isCanTap)
        Listen(_button->Clicked, &GunGradeIcon::ShowInfo);
}

void SelectGunGradeIcon::Bind(Fields& fields) {
    GunGradeView::Bind(fields);
    FIELDS(fields, _button, _infoButton);
}

void SelectGunGradeIcon::OnEnable() {
    // Only the main button is optional here; _infoButton is used without a test and must be bound.
    if (_button)
        Listen(_button->Clicked, [this] { Broadcast(EventGunGradeSelected{.GunGradeSave = GradeSave}); });
    Listen(_infoButton->Clicked, &SelectGunGradeIcon::ShowInfo);
}

void HeroItemView::Bind(Fields& fields) {
    EquipmentTile::Bind(fields);
    FIELDS(fields, _emptySlotIndicator);
}

void HeroItemView::Set(std::shared_ptr<HeroItemSave> save) {
    const HeroItemSettings& settings = *Data().StaticData().HeroItem(save->Id);
    Set(save->Id, LevelText(*save));
    ShowProgress(*save, Visuals().ItemIconByRarity(settings.RarityId));
    // Asks by slot and not by item id: no record for the slot means that it is free, and the
    // marker shows.
    _emptySlotIndicator->SetActive(!Data().ItemsDataManager().HeroItemSave(settings.SlotId));
    Save = std::move(save);
}

void HeroItemIcon::Bind(Fields& fields) {
    HeroItemView::Bind(fields);
    FIELDS(fields, _button, _isCanTap);
}

void HeroItemIcon::Set(std::shared_ptr<HeroItemSave> save) {
    HeroItemView::Set(std::move(save));
    // The hero item lesson is held back until the EquipNewGun one is done, so the two do not
    // compete for the player's attention.
    if (_isCanTap && Data().ItemsDataManager().IsCanEquipHeroItem() && !Data().IsCheckDone(CheckId::EquipHeroItem) &&
        Data().IsCheckDone(CheckId::EquipNewGun))
        TutorialSteps::PointAt(*_button, {this, &HeroItemIcon::OnIconTap});
}

void HeroItemIcon::OnEnable() {
    if (_button)
        Listen(_button->Clicked, &HeroItemIcon::OnIconTap);
}

void HeroItemIcon::ShowInfo() {
    Broadcast(EventShowItemInfo{.Save = Save});
}

void SelectHeroItemIcon::Bind(Fields& fields) {
    HeroItemIcon::Bind(fields);
    FIELDS(fields, _infoButton);
}

void SelectHeroItemIcon::OnEnable() {
    // The base subscribes the main button with a pointer to the virtual OnIconTap, so the tap
    // arrives at the override below. Without this call only the information button would respond.
    HeroItemIcon::OnEnable();
    Listen(_infoButton->Clicked, &SelectHeroItemIcon::ShowInfo);
}

void SelectHeroItemIcon::OnIconTap() {
    // Puts the item on at once, without its popup. The item list closes by itself when the items
    // change.
    Data().ItemsDataManager().EquipItem(Save->Id);
}

} // namespace game

/*
 * Fills the information popups of a gun, a hero item and an attachment, and turns their button
 * taps into calls on the data managers. Set is the centre of each: it stores the record, fills the
 * widgets, hands the record to ShowRecord, chooses the visible buttons and starts a tutorial
 * lesson that is due. While a popup is enabled, a change of the data runs OnDataUpdate, which
 * calls Set again with the stored arguments, so Set must bear being repeated. The previews and the
 * button handlers dereference the stored record, so Set has to come before them.
 */
#include "game/ui/menu/inventory/popups/info_popups.h"

#include "engine/ui/layout_group.h"
#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/ui/menu/inventory/details/parameter_lists.h"
#include "game/ui/menu/inventory/details/skill_lists.h"
#include "game/ui/menu/inventory/equipment_slots.h"
#include "game/ui/menu/inventory/tiles/tile_lists.h"
#include "game/ui/menu/inventory/tutorial_steps.h"
#include "game/ui/widgets/fitting_widgets.h"

namespace game {

REGISTER_CLASS(PopupWeaponInfo);
REGISTER_CLASS(PopupItemInfo);
REGISTER_CLASS(PopupGunGradeInfo);

namespace {

/// The day of the first map, from 0, before which the player learns to equip the first gun won.
constexpr int FirstGunDay = 1;

void ShowLevelsScreen() {
    Broadcast(EventChangeScreen{.ScreenId = ScreenId::Levels});
}

} // namespace

void PopupWeaponInfo::Bind(Fields& fields) {
    InfoPopup::Bind(fields);
    FIELDS(fields, _gunName, _gunIcon, _gunGradeSlotsContainer, _gunParametersContainer, _skillsTitle,
           gunSkillsContainer, _specialSkillsTitle, _gunSpecialSkillsContainer, _gunGradesTitle, _gunGradesContainer);
    FIELDS(fields, _removeButton, _tryButton, _contentSizeFitter);
}

// Looks the gun up among the player's own and keeps the passed record only when there is none. A
// refresh passes the stored record back in, so a gun that becomes owned while the popup is open
// switches to the player's record and its buttons follow.
void PopupWeaponInfo::Set(std::shared_ptr<GunSave> gun, bool addGunAsLast) {
    const GunDataManager& guns = Data().GunDataManager();
    // Copied out because gun may be moved from below; everything after that reads id or _gunSave.
    const GunId id = gun->Id;
    const bool isOwned = guns.GunSave(id) != nullptr;
    const bool isCarried = std::ranges::count(guns.GunIds(), id) > 0;
    // Stored before the widgets are filled, since ShowPreview and the tutorial checks read
    // _gunSave and not the argument.
    _gunSave = isOwned ? guns.GunSave(id) : std::move(gun);
    _isInEnd = addGunAsLast;

    _gunIcon->Set(_gunSave);
    _gunName->SetText(LocalizedName(id));
    _gunGradeSlotsContainer->Set(_gunSave);
    // The container's result decides whether its heading shows, so no title is left standing over
    // an empty list.
    _gunGradesTitle->SetActive(_gunGradesContainer->Set(_gunSave, GunGradeSlotId::Any));
    gunSkillsContainer->Object().SetActive(false);
    _skillsTitle->SetActive(false);
    ShowRecord(_gunSave, guns.GunSettings(id)->RarityId, isOwned);

    // At most one of these three buttons shows. An owned gun offers equipping when it is not
    // carried and removal when it is, while a gun that is not owned offers only the trial. If the
    // carried list holds one gun and this is it, none of them shows, so the last gun cannot be
    // taken away here.
    _equipButton->Object().SetActive(isOwned && !isCarried);
    _removeButton->Object().SetActive(isOwned && isCarried && guns.GunIds().size() > 1);
    _tryButton->Object().SetActive(!isOwned);
    // Comes last because the lessons depend on whether the equip button has just been shown or
    // hidden.
    ShowTutorial();
}

void PopupWeaponInfo::OnEnable() {
    InfoPopup::OnEnable();
    Listen(_removeButton->Clicked, &PopupWeaponInfo::OnRemoveTap);
    Listen(_tryButton->Clicked, &PopupWeaponInfo::OnTryTap);
    Listen(Data().GunDataManager().EventDataChanged, &PopupWeaponInfo::OnDataUpdate);
    // The popup also lists attachments and the gun's slots, so a change of the attachments
    // refreshes it just as a change of the guns does.
    Listen(Data().GradesDataManager().EventDataChanged, &PopupWeaponInfo::OnDataUpdate);
    // Its lists are filled before it opens, so it sizes the content again from what they now hold.
    StartRoutine(RefitAfterAFrame(_contentSizeFitter));
}

// The level is an argument and is not read from the record, so the values of another level can be
// displayed without touching the save.
void PopupWeaponInfo::ShowPreview(Level level) {
    _gunParametersContainer->Set(*_gunSave, level);
    _specialSkillsTitle->SetActive(_gunSpecialSkillsContainer->Set(*_gunSave, level));
}

void PopupWeaponInfo::Equip() {
    Data().GunDataManager().AddGunToCurrentGunsList(_gunSave->Id, _isInEnd);
}

void PopupWeaponInfo::AddParts(int count) {
    Data().GunDataManager().AddGun(_gunSave->Id, count);
}

void PopupWeaponInfo::LevelUp() {
    Data().GunDataManager().LevelUp(*_gunSave);
}

// The level is read from the shared record, so for the event to carry the new level this must run
// after LevelUp has written it.
void PopupWeaponInfo::OnLevelledUp() {
    Broadcast(EventLevelUpGun{.Id = _gunSave->Id, .Level = _gunSave->Level});
}

void PopupWeaponInfo::OnRemoveTap() {
    Data().GunDataManager().RemoveGunFromList(_gunSave->Id);
    OnCloseTap();
}

void PopupWeaponInfo::OnTryTap() {
    // Unsubscribed first, so a second tap cannot set up the trial and start the map again.
    _tryButton->Clicked.Remove(this, &PopupWeaponInfo::OnTryTap);
    // Written into the shared record itself, so other holders of it see the change too. The button
    // shows only for a gun that is not owned, hence this is the record passed to Set and not one
    // of the player's.
    _gunSave->Level = LastLevel();
    _gunSave->Parts = 1;
    Data().GunDataManager().SetTestGun(_gunSave);
    Data().LevelsDataManager().StartMap(MapId::Map1);
}

// Starts at most one lesson. The level-up lesson goes first but waits while the equip button is
// showing; when it applies, the return keeps the equip lesson from pointing elsewhere at the same
// time.
void PopupWeaponInfo::ShowTutorial() {
    if (TutorialSteps::IsGradeGunDue(_gunSave->Id) && !_equipButton->Object().IsActive()) {
        PointAtLevelUp({this, [this] {
                            TutorialSteps::LogComplete(TutorialSteps::GunGraded);
                            ShowCloseHelp();
                        }});
        return;
    }
    // Picks which of the two equip lessons is meant. With the map's progress at 1 it is
    // EquipFirstGun; at 0, or at 2 and later, it is EquipNewGun.
    const bool isFirstGun = Data().LevelsDataManager().MapProgress(MapId::Map1).Level == FirstGunDay;
    // The callback keeps its own copy of isFirstGun, so the tap finishes the lesson that was
    // started even if the map's progress has moved on.
    if (IsEquipOffered() && !Data().IsCheckDone(isFirstGun ? CheckId::EquipFirstGun : CheckId::EquipNewGun))
        TutorialSteps::PointAt(*_equipButton, {this, [this, isFirstGun] { FinishEquipLesson(isFirstGun); }});
}

void PopupWeaponInfo::FinishEquipLesson(bool isFirstGun) {
    // Marked done before equipping, because equipping changes the gun data and a refresh through
    // Set would otherwise find the lesson still due and point at the button again.
    Data().SetCheckDone(isFirstGun ? CheckId::EquipFirstGun : CheckId::EquipNewGun);
    TutorialSteps::LogComplete(isFirstGun ? TutorialSteps::FirstGunEquipped : TutorialSteps::SecondGunEquipped);
    OnEquipTap();
    if (isFirstGun)
        ShowLevelsScreen();
}

void PopupWeaponInfo::ShowCloseHelp() {
    TutorialSteps::PointAt(*_closeButton, {this, &PopupWeaponInfo::OnHelpCloseTap});
}

void PopupWeaponInfo::OnHelpCloseTap() {
    OnCloseTap();
    // The lesson may have come here through the popup of the carried guns, which would be left over the map.
    Broadcast(EventHideAllPopups{});
    ShowLevelsScreen();
}

void PopupItemInfo::Bind(Fields& fields) {
    InfoPopup::Bind(fields);
    FIELDS(fields, _name, _heroItemIcon, _parametersContainer, _spellsTitle, _spellsContainer, _skillsTitle,
           _skillsContainer, _unEquipButton);
}

// Prefers the player's own record, like the gun popup, and falls back to the passed one for an
// item that is not owned. In that case neither the equip nor the take-off button shows.
void PopupItemInfo::Set(std::shared_ptr<HeroItemSave> save) {
    const HeroItemId id = save->Id;
    const std::shared_ptr<HeroItemSave> owned = Data().ItemsDataManager().HeroItemSave(id);
    const bool isWorn = std::ranges::count(Data().HeroDataManager().HeroSave()->HeroItemIds, id) > 0;
    _save = owned ? owned : save;

    _heroItemIcon->Set(_save);
    _name->SetText(LocalizedName(id));
    _skillsTitle->SetActive(_skillsContainer->Set(*_save));
    ShowRecord(_save, Data().StaticData().HeroItem(id)->RarityId, owned != nullptr);

    _equipButton->Object().SetActive(owned && !isWorn);
    _equipButton->SetInteractable(!isWorn);
    _unEquipButton->Object().SetActive(owned && isWorn);

    // Putting the item on takes precedence, and the level-up lesson is considered only when that
    // one is not due, so a single Set never starts both.
    if (IsEquipOffered() && !Data().IsCheckDone(CheckId::EquipHeroItem)) {
        TutorialSteps::PointAt(*_equipButton, {this, &PopupItemInfo::FinishEquipLesson});
    } else if (IsLevelUpLessonDue()) {
        PointAtLevelUp({this, [this] {
                            TutorialSteps::LogComplete(TutorialSteps::ItemGraded);
                            ShowCloseHelp();
                        }});
    }
}

void PopupItemInfo::OnEnable() {
    InfoPopup::OnEnable();
    Listen(_unEquipButton->Clicked, &PopupItemInfo::OnUnEquipTap);
    Listen(Data().ItemsDataManager().EventDataChanged, &PopupItemInfo::OnDataUpdate);
}

void PopupItemInfo::ShowPreview(Level level) {
    _parametersContainer->Set(*_save, level);
    _spellsTitle->SetActive(_spellsContainer->Set(*_save, level));
}

void PopupItemInfo::Equip() {
    Data().ItemsDataManager().EquipItem(_save->Id);
}

void PopupItemInfo::AddParts(int count) {
    Data().ItemsDataManager().AddHeroItem(_save->Id, count);
}

void PopupItemInfo::LevelUp() {
    Data().ItemsDataManager().LevelUp(*_save);
    // Runs whether or not the item is already worn.
    Equip();
}

void PopupItemInfo::OnUnEquipTap() {
    // _save is read again after the closing, so OnCloseTap must not drop the record.
    OnCloseTap();
    Data().ItemsDataManager().UnEquipItem(_save->Id);
}

void PopupItemInfo::FinishEquipLesson() {
    // As with the gun, the check is set before the equip changes the data and can bring Set back
    // here.
    Data().SetCheckDone(CheckId::EquipHeroItem);
    OnEquipTap();
    TutorialSteps::LogComplete(TutorialSteps::ItemEquipped);
    ShowLevelsScreen();
}

void PopupItemInfo::ShowCloseHelp() {
    TutorialSteps::PointAt(*_closeButton, {this, &PopupItemInfo::OnCloseTap});
}

void PopupGunGradeInfo::Bind(Fields& fields) {
    InfoPopup::Bind(fields);
    FIELDS(fields, _name, _gunGradeIcon, _parametersContainer, _specialSkillsTitle, _specialSkillsContainer,
           _skillsTitle, _skillsContainer, _unEquipButton);
}

// Takes both records as they are passed, without looking up the player's own. The gun matters as
// much as the attachment, since the buttons describe this pair.
void PopupGunGradeInfo::Set(std::shared_ptr<GunGradeSave> gradeSave, std::shared_ptr<GunSave> gunSave) {
    _gradeSave = std::move(gradeSave);
    _gunSave = std::move(gunSave);
    const GunGradeSettings& settings = *Data().StaticData().GradeSettings(_gradeSave->Id);
    // Nothing is installed on a gun on show in the shop, which is not the player's.
    const bool hasSlot = Data().GunDataManager().IsHaveSlot(_gunSave->Id, settings.SlotId) &&
                         Data().GunDataManager().GunSave(_gunSave->Id);
    // Looks at this gun only. An attachment that sits on gun A counts as not installed when the
    // popup is opened for gun B, so B offers to equip it if it has the slot.
    const bool isInstalled = std::ranges::count(_gunSave->GradeIds, _gradeSave->Id) > 0;

    _gunGradeIcon->Set(_gradeSave, _gunSave);
    _name->SetText(LocalizedName(_gradeSave->Id));
    _skillsTitle->SetActive(_skillsContainer->Set(*_gradeSave));
    ShowRecord(_gradeSave, settings.RarityId, true);

    _equipButton->Object().SetActive(hasSlot && !isInstalled);
    _equipButton->SetInteractable(!isInstalled);
    _unEquipButton->Object().SetActive(hasSlot && isInstalled);

    // Both lessons may be started by one Set, the equip one second. The level-up lesson here has
    // no follow-up step.
    if (IsLevelUpLessonDue())
        PointAtLevelUp();
    if (IsEquipOffered() && !Data().IsCheckDone(CheckId::EquipGradeItem))
        TutorialSteps::PointAt(*_equipButton, {this, &PopupGunGradeInfo::FinishEquipLesson});
}

void PopupGunGradeInfo::OnEnable() {
    InfoPopup::OnEnable();
    Listen(_unEquipButton->Clicked, &PopupGunGradeInfo::OnUnEquipTap);
    // Both managers matter: the guns decide the slot and what is installed, the attachments hold
    // the level and parts.
    Listen(Data().GunDataManager().EventDataChanged, &PopupGunGradeInfo::OnDataUpdate);
    Listen(Data().GradesDataManager().EventDataChanged, &PopupGunGradeInfo::OnDataUpdate);
}

void PopupGunGradeInfo::ShowPreview(Level level) {
    _parametersContainer->Set(*_gradeSave, level);
    _specialSkillsTitle->SetActive(_specialSkillsContainer->Set(*_gradeSave, level));
}

void PopupGunGradeInfo::Equip() {
    Data().GradesDataManager().EquipGunGrade(*_gradeSave, *_gunSave);
}

void PopupGunGradeInfo::AddParts(int count) {
    Data().GradesDataManager().AddGunGrade(_gradeSave->Id, count);
}

void PopupGunGradeInfo::LevelUp() {
    Data().GradesDataManager().LevelUp(*_gradeSave);
}

void PopupGunGradeInfo::OnUnEquipTap() {
    OnCloseTap();
    // Uses both stored records after the closing, so they have to outlive it.
    Data().GradesDataManager().UnEquipGunGrade(_gradeSave->Id, *_gunSave);
}

void PopupGunGradeInfo::FinishEquipLesson() {
    // Set before equipping for the same reason as in the other popups: the refresh that may follow
    // must not see the lesson as due.
    Data().SetCheckDone(CheckId::EquipGradeItem);
    OnEquipTap();
    TutorialSteps::LogComplete(TutorialSteps::GunToolEquipped);
}

} // namespace game

/*
 * Wires bus events to the menu's popups: a handler fills its popup where there is data to give,
 * then makes it visible. The child objects are collected once on waking, and that list serves both
 * the hiding at the start and each later HideAll. The equipment events are wired by a method of
 * their own, called from OnEnable. Of those, item info clears the layer first and gun info does so
 * on request, while the others leave open popups alone.
 */
#include "game/ui/menu/popups/popups_manager.h"

#include "game/foundation/events/events.h"
#include "game/services/tasks/achievements_menu.h"
#include "game/ui/menu/daily/popup_daily_reward.h"
#include "game/ui/menu/inventory/popups/info_popups.h"
#include "game/ui/menu/inventory/popups/list_popups.h"
#include "game/ui/menu/popups/popup_review.h"
#include "game/ui/menu/popups/popup_reward.h"
#include "game/ui/menu/popups/popup_settings.h"
#include "game/ui/menu/popups/popup_tutorial.h"

namespace game {

REGISTER_CLASS(PopupsManager);

namespace {

void Show(Ref<Component> popup) {
    popup->Object().SetActive(true);
}

} // namespace

void PopupsManager::Bind(Fields& fields) {
    FIELDS(fields, _popupSettings, _popupReward, _popupReview, _popupDailyReward, _popupTutorial, _achievementsMenu);
    FIELDS(fields, _popupSelectWeaponSlot, _popupGunsToSelectList, _popupItemsList, _popupWeaponInfo,
           _popupGunGradesList, _popupGunGradeInfo, _popupItemInfo);
}

void PopupsManager::OnWake() {
    // A snapshot: a child added later is not hidden by HideAll. Popups left active in the scene
    // are closed here.
    _allPopups.assign(Object().Children().begin(), Object().Children().end());
    HideAll();
}

void PopupsManager::OnEnable() {
    Listen(Bus<EventShowSettings>(), [this] { _popupSettings->Show(); });
    ListenForEquipment();
    Listen(Bus<EventHideAllPopups>(), &PopupsManager::HideAll);
    Listen(Bus<EventShowReward>(), [this](const EventShowReward& event) {
        // Filled before it is made active, so the popup does not come up with the prizes of its
        // last showing.
        _popupReward->Init(event.Prizes, event.RewardChestTypeId);
        Show(_popupReward);
    });
    Listen(Bus<EventShowReviewPopup>(), [this] { Show(_popupReview); });
    Listen(Bus<EventShowDailyChestPopup>(), [this] { Show(_popupDailyReward); });
    // Set makes the popup active by itself, and drops the request while a lesson is still up.
    Listen(Bus<EventShowTutorial>(),
           [this](const EventShowTutorial& event) { _popupTutorial->Set(event.TargetRect, event.OnClose); });
    Listen(Bus<EventShowAchievementsMenu>(), [this] { Show(_achievementsMenu); });
}

void PopupsManager::ListenForEquipment() {
    Listen(Bus<EventShowGunInfo>(), [this](const EventShowGunInfo& event) {
        // HideAll covers this popup too, so it has to come before Show. Without the flag, whatever
        // is open stays open.
        if (event.CloseOtherMenus)
            HideAll();
        _popupWeaponInfo->Set(event.Save, event.AddGunAsLast);
        Show(_popupWeaponInfo);
    });
    Listen(Bus<EventShowItemInfo>(), [this](const EventShowItemInfo& event) {
        HideAll();
        _popupItemInfo->Set(event.Save);
        Show(_popupItemInfo);
    });
    Listen(Bus<EventShowGunItemInfo>(), [this](const EventShowGunItemInfo& event) {
        _popupGunGradeInfo->Set(event.GradeSave, event.GunSave);
        Show(_popupGunGradeInfo);
    });
    Listen(Bus<EventShowGunItemsList>(), [this](const EventShowGunItemsList& event) {
        _popupGunGradesList->Set(event.GunSave, event.GunGradeSlotId);
        Show(_popupGunGradesList);
    });
    Listen(Bus<EventShowItems>(), [this](const EventShowItems& event) {
        _popupItemsList->Set(event.SlotId);
        Show(_popupItemsList);
    });
    Listen(Bus<EventShowSelectWeaponMenu>(), [this] { Show(_popupSelectWeaponSlot); });
    Listen(Bus<EventShowGunsToSelectList>(), [this] { _popupGunsToSelectList->Show(); });
}

void PopupsManager::HideAll() {
    for (const Ref<SceneObject>& popup : _allPopups)
        popup->SetActive(false);
}

} // namespace game

#include "game/ui/menu/popups/popups_manager.h"

#include "game/foundation/events/events.h"
#include "game/ui/menu/daily/popup_daily_reward.h"

namespace game {

REGISTER_CLASS(PopupsManager);

namespace {

void Show(Ref<Component> popup) {
    popup->Object().SetActive(true);
}

} // namespace

void PopupsManager::Bind(Fields& fields) {
    FIELDS(fields, _popupDailyReward);
}

void PopupsManager::OnWake() {
    _allPopups.assign(Object().Children().begin(), Object().Children().end());
    HideAll();
}

void PopupsManager::OnEnable() {
    Listen(Bus<EventHideAllPopups>(), &PopupsManager::HideAll);
    Listen(Bus<EventShowDailyChestPopup>(), [this] { Show(_popupDailyReward); });
}

void PopupsManager::HideAll() {
    for (const Ref<SceneObject>& popup : _allPopups)
        popup->SetActive(false);
}

} // namespace game

#include "game/ui/menu/popups/popups_manager.h"

#include "game/foundation/events/events.h"
#include "game/services/tasks/achievements_menu.h"
#include "game/ui/menu/daily/popup_daily_reward.h"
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
}

void PopupsManager::OnWake() {
    _allPopups.assign(Object().Children().begin(), Object().Children().end());
    HideAll();
}

void PopupsManager::OnEnable() {
    Listen(Bus<EventShowSettings>(), [this] { _popupSettings->Show(); });
    Listen(Bus<EventHideAllPopups>(), &PopupsManager::HideAll);
    Listen(Bus<EventShowReward>(), [this](const EventShowReward& event) {
        _popupReward->Init(event.Prizes, event.RewardChestTypeId);
        Show(_popupReward);
    });
    Listen(Bus<EventShowReviewPopup>(), [this] { Show(_popupReview); });
    Listen(Bus<EventShowDailyChestPopup>(), [this] { Show(_popupDailyReward); });
    Listen(Bus<EventShowTutorial>(),
           [this](const EventShowTutorial& event) { _popupTutorial->Set(event.TargetRect, event.OnClose); });
    Listen(Bus<EventShowAchievementsMenu>(), [this] { Show(_achievementsMenu); });
}

void PopupsManager::HideAll() {
    for (const Ref<SceneObject>& popup : _allPopups)
        popup->SetActive(false);
}

} // namespace game

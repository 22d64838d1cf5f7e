/*
 * Keeps a pack's waiting time in step with its button. A Watch method stores how to show the
 * offer, the saved timer decides between offer and countdown, and Start or Restart saves a new end
 * and switches to the countdown. The button's callback holds this object's address, so the object
 * must stay in place while that callback can run.
 */
#include "game/ui/menu/shop/pack_cooldown.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/ui/widgets/ads_reward_button.h"

namespace game {

void PackCooldown::WatchFree(Ref<Button> button, Ref<Label> text) {
    Watch(text, [button, text](bool isOn) {
        button->SetInteractable(isOn);
        if (isOn)
            text->SetText(Localize("Menu.Shop.Free"));
    });
}

void PackCooldown::WatchAds(Ref<AdsRewardButton> button, Ref<Label> text, Ref<SceneObject> icon) {
    // Asked before the ticket or the video is paid: once paid, the pack is owed.
    button->ConfirmOffer = [this] { return ConfirmOver(); };
    Watch(text, [button, text, icon](bool isOn) {
        button->EnableButton(isOn);
        text->Object().SetActive(!isOn);
        icon->SetActive(isOn);
    });
}

void PackCooldown::Watch(Ref<Label> text, std::function<void(bool)> showOffer) {
    _text = text;
    _showOffer = std::move(showOffer);
    EnableButton(Data().TimersDataManager().IsPassed(_timer));
}

bool PackCooldown::ConfirmOver() {
    if (Data().TimersDataManager().IsPassed(_timer))
        return true;
    EnableButton(false);
    Feedback::Refused();
    return false;
}

void PackCooldown::Start(int minutes) {
    // The end is stored first, as EnableButton reads the time left from it.
    Data().TimersDataManager().SetTimer(_timer, Calendar::LocalNow() + std::chrono::minutes(minutes));
    EnableButton(false);
}

bool PackCooldown::Restart(int minutes) {
    if (!ConfirmOver())
        return false;
    Start(minutes);
    return true;
}

void PackCooldown::EnableButton(bool isOn) {
    // Two countdowns at once would write to the same text.
    _countdown.Stop();
    _showOffer(isOn);
    if (!isOn)
        _countdown = _tile.StartRoutine(TimeToUnlock(Data().TimersDataManager().TimeLeft(_timer)));
}

Routine PackCooldown::TimeToUnlock(TimeSpan span) {
    // A span of 2.5 seconds gives texts for 2.5, 1.5 and 0.5, and the offer returns after about 3
    // seconds.
    for (; span > TimeSpan::zero(); span -= std::chrono::seconds(1)) {
        _text->SetText(FormatSpan(span, _format));
        co_await Seconds(1);
    }
    // Not EnableButton, which would stop the very routine that is running.
    _showOffer(true);
}

} // namespace game

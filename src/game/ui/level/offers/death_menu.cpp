/*
 * Runs the revive offer from its opening through a ten-second countdown to a single answer. Set
 * decides what can be offered and opens the window, which hooks up the buttons. Paying, watching a
 * video, closing or letting the time run out each record the answer and go through Close, which
 * reports it after the fade.
 */
#include "game/ui/level/offers/death_menu.h"

#include "game/data/data_manager.h"
#include "game/foundation/sound/feedback.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/plugins_manager.h"
#include "game/ui/level/day_progress.h"
#include "game/ui/level/window_fades.h"

namespace game {

REGISTER_CLASS(DeathMenu);

namespace {

constexpr float FadeTime = 0.5f;

} // namespace

void DeathMenu::Bind(Fields& fields) {
    FIELDS(fields, _reviveCostText, _secondsLeftText, _secondsLeftRing, _progressText, _adsButton, _closeButton,
           _goldReviveButton, _overlayCanvasGroup);
}

void DeathMenu::Set(int reviveIndex, Action<bool> callback) {
    _callback = std::move(callback);
    // Stored before the checks below, because IsAdsReviveAvailable reads it.
    _reviveIndex = reviveIndex;
    _reviveCost = Data().StaticData().ReviveCost(reviveIndex);
    const bool canPay = Data().ResourceDataManager().HC() >= _reviveCost;
    // With a limit of 3, the indices 0, 1 and 2 can get an offer and index 3 is refused at once,
    // whatever the player could pay.
    if ((!canPay && !IsAdsReviveAvailable()) || reviveIndex >= Data().StaticData().MaxReviveCount())
        return _callback(false);

    if (IsAdsReviveAvailable())
        Plugins().Analytics().LogAdSuggested(EnumName(_adsButton->PlacementName()));
    _adsButton->Object().SetActive(IsAdsReviveAvailable());
    _goldReviveButton->Object().SetActive(canPay);
    _reviveCostText->SetText(std::to_string(_reviveCost));
    _progressText->SetText(Format("{0}%", DayProgress::OfRun().DayPercent));
    // Close dropped the listeners, so it is this activation, through OnEnable, that connects the
    // buttons again.
    Object().SetActive(true);
    FadeIn(*_overlayCanvasGroup, FadeTime);
    StartRoutine(CountDown());
}

bool DeathMenu::IsAdsReviveAvailable() const {
    return _reviveIndex == 0 && Ads::AdsManager::IsRewardedReady();
}

void DeathMenu::OnEnable() {
    Listen(_closeButton->Clicked, &DeathMenu::OnCloseButton);
    Listen(_adsButton->OnRewarded, &DeathMenu::OnAdsReviveButton);
    Listen(_goldReviveButton->Clicked, &DeathMenu::OnPayReviveButton);
}

Routine DeathMenu::CountDown() {
    Feedback::Pulse(Haptic::Failure);
    float left = SecondsToRevive;
    for (int shown = SecondsToRevive; shown > 0; --shown) {
        _secondsLeftText->SetText(std::to_string(shown));
        // While 10 is shown, this loop runs until `left` has fallen to 9, and so on down. The ring
        // moves smoothly in between: 9.5 seconds fill 0.95 of it.
        while (left > static_cast<float>(shown - 1)) {
            _secondsLeftRing->SetFillAmount(left / SecondsToRevive);
            co_await NextFrame();
            // The countdown pauses while a video is awaited, and it uses unscaled time because
            // game time stands still.
            if (!_adsButton->IsWaitingForVideo())
                left -= Time::UnscaledDelta();
        }
        Feedback::Pulse(Haptic::MediumImpact);
    }
    _secondsLeftText->SetText("0");
    _secondsLeftRing->SetFillAmount(0);
    // Running out of time counts as declining. Close stops this very routine, so this has to
    // remain the last step.
    OnCloseButton();
}

void DeathMenu::OnPayReviveButton() {
    ResourceDataManager& wallet = Data().ResourceDataManager();
    // The button was shown for the balance at opening, so the balance is checked again before
    // paying.
    if (wallet.HC() < _reviveCost)
        return Feedback::Pulse(Haptic::Failure);
    wallet.AddHC(-_reviveCost, "revive");
    _isReviving = true;
    Close();
    Plugins().Analytics().LogReviveLevel(false);
}

void DeathMenu::OnAdsReviveButton() {
    _isReviving = true;
    Close();
    Plugins().Analytics().LogReviveLevel(true);
}

void DeathMenu::OnCloseButton() {
    _isReviving = false;
    Feedback::Pulse(Haptic::Failure);
    Close();
}

void DeathMenu::Close() {
    // Ending the countdown and the listeners first keeps a timeout or a second press during the
    // fade from paying again or changing the answer.
    StopAllRoutines();
    StopListening();
    FadeOut(*_overlayCanvasGroup, FadeTime).OnComplete({this, [this] {
                                                            // Switched off before the answer is given, so IsOpen
                                                            // is already false when the callback runs.
                                                            Object().SetActive(false);
                                                            _callback(_isReviving);
                                                        }});
}

} // namespace game

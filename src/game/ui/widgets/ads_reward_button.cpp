/*
 * Turns a tap into a reward, paid for with a ticket or a watched video, and builds a "+N" bubble
 * on top of that. A ticket pays at once; a video only sets a waiting flag, and the ad manager's
 * later events settle it. Those events reach every enabled button, so the flag decides whose
 * reward it is. Both ways end in `Dispatch`, which raises `OnRewarded`, or in `Fail`. The bubble
 * listens to these two events and passes the amount to its owner.
 */
#include "game/ui/widgets/ads_reward_button.h"

#include "engine/render/sprite.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/plugins_manager.h"

namespace game {

REGISTER_CLASS(AdsRewardButton);
REGISTER_CLASS(TextRewardAdsButton);

namespace {

constexpr float HintDuration = 2;

constexpr int FirstDayWithBubble = 2;
constexpr float BubbleTime = 0.5f; ///< Seconds to grow, to shrink, and for half a pulse.
constexpr float ShrunkScale = 0.1f;
constexpr float PulseScale = 1.1f;

} // namespace

void AdsRewardButton::Bind(Fields& fields) {
    FIELDS(fields, _button, _placementName, _isOneTimeOffer, _isCanUseTickets, _adsIcon, _defaultIcon, OnRewarded,
           OnFailed);
}

void AdsRewardButton::EnableButton(bool isEnabled) {
    _isEnabled = isEnabled;
    _button->SetInteractable(IsEnabled());
}

bool AdsRewardButton::IsCanUseTickets() const {
    return _isCanUseTickets && Data().ResourceDataManager().AdsCoins() > 0;
}

bool AdsRewardButton::IsEnabled() const {
    return IsOffered() && (Ads::AdsManager::IsRewardedReady() || IsCanUseTickets());
}

void AdsRewardButton::OnWake() {
    // Remembers the icon's own picture unless one was set in the fields, because `Refresh` may
    // later replace it with the ticket.
    if (_adsIcon && !_defaultIcon)
        _defaultIcon = _adsIcon->GetSprite();
}

void AdsRewardButton::Enabled() {
    _isOneTimeUsed = false;
    Listen(_button->Clicked, &AdsRewardButton::OnButtonClick);
    Listen(Data().ResourceDataManager().EventDataChanged, [this] {
        if (_isEnabled)
            Refresh();
    });
    Listen(Ads::AdsManager::RewardedStateChanged(), &AdsRewardButton::OnRewardedStateChanged);
    // The exchange tests and clears the flag in one step, so one video pays once, and only at the
    // button that started it.
    Listen(Ads::AdsManager::EventRewrdedDone(), [this] {
        if (std::exchange(_isWaitingForVideo, false))
            Dispatch();
    });
    Listen(Ads::AdsManager::EventRewardedShowError(), [this] {
        if (std::exchange(_isWaitingForVideo, false))
            Fail();
    });
    Refresh();
}

void AdsRewardButton::Disabled() {
    // A hidden button gives up its claim, so it does not take a later video for its own when it is
    // shown again.
    _isWaitingForVideo = false;
}

void AdsRewardButton::Refresh() {
    if (_adsIcon)
        _adsIcon->SetSprite(IsCanUseTickets() ? Visuals().Icon(CurrencyId::Tickets) : _defaultIcon);
    _button->SetInteractable(IsEnabled());
}

// Being ready again ends the wait, so the event for an earned reward has to arrive before this
// one.
void AdsRewardButton::OnRewardedStateChanged(bool isReady) {
    // A video that ends unrewarded says no more than this. Waiting on would take the reward of somebody else's video.
    if (isReady)
        _isWaitingForVideo = false;
    _button->SetInteractable(IsOffered() && (IsCanUseTickets() || isReady));
}

// Tickets go first, even when a video is ready. With neither, the button is switched off and the
// tap counts as a failure.
void AdsRewardButton::OnButtonClick() {
    if (ConfirmOffer && !ConfirmOffer())
        return;
    if (IsCanUseTickets()) {
        Data().ResourceDataManager().AddAdsCoins(-1, EnumName(_placementName));
        Dispatch();
    } else if (Ads::AdsManager::IsRewardedReady()) {
        // Set before the video is requested, as an error raised during that call would otherwise
        // be ignored.
        _isWaitingForVideo = true;
        Ads::AdsManager::ShowRewarded(EnumName(_placementName));
        Plugins().Analytics().LogAdShowed(_placementName, 1);
    } else {
        _button->SetInteractable(false);
        Fail();
    }
}

void AdsRewardButton::Dispatch() {
    if (_isOneTimeOffer) {
        // Marked before listeners are told. If one of them calls `EnableButton(true)`, `IsOffered`
        // is still false and the button stays off.
        _isOneTimeUsed = true;
        _button->SetInteractable(false);
    }
    OnRewarded.Raise();
}

void AdsRewardButton::Fail() {
    Broadcast(EventShowHint{
        .IsShow = true, .Text = Localize(MenuHintAdsError), .Duration = HintDuration, .Position = Position()});
    OnFailed.Raise();
}

void TextRewardAdsButton::Bind(Fields& fields) {
    FIELDS(fields, _adsRewardButton, _amountText, _isCanUseManyTimesInRoll);
}

void TextRewardAdsButton::Init(int amount, bool isCanShow, Action<int> onReward) {
    const MapProgressSave& progress = Data().LevelsDataManager().MapProgress(MapId::Map1);
    // Progress is judged on the first map: level 1, or level 2 with a progress of 0, does nothing,
    // while level 2 with a progress of 1 goes on.
    if (progress.Level < FirstDayWithBubble || (progress.Level == FirstDayWithBubble && progress.Progress == 0))
        return;
    if (!isCanShow) {
        Withdraw();
    } else if (!_isUsed || _isCanUseManyTimesInRoll) {
        _amountText->SetText(Format("+{0}", amount));
        _rewardAmount = amount;
        _onReward = std::move(onReward);
        Show();
    }
}

void TextRewardAdsButton::Reset() {
    _isUsed = false;
    Tweens::Kill(Object());
    Object().SetLocalScale(Vector::One);
    Hide();
}

void TextRewardAdsButton::OnEnable() {
    Listen(_adsRewardButton->OnRewarded, &TextRewardAdsButton::OnRewarded);
    Listen(_adsRewardButton->OnFailed, &TextRewardAdsButton::Hide);
}

void TextRewardAdsButton::OnRewarded() {
    // Set before the callback, so an owner that calls `Init` from inside it does not bring a
    // single-use bubble back.
    _isUsed = true;
    _onReward(_rewardAmount);
    SoundManager::PlaySound(SoundType::Coin);
    Feedback::Pulse(Haptic::Success);
}

void TextRewardAdsButton::Show() {
    // Stops a withdrawal still under way, whose completion would hide the bubble just shown.
    Tweens::Kill(Object());
    Object().SetActive(true);
    Object().SetLocalScale(Vector3(ShrunkScale));
    Tweens::Scale(Object(), 1, BubbleTime).SetEase(Ease::OutBack).OnComplete({this, &TextRewardAdsButton::Pulse});
}

void TextRewardAdsButton::Pulse() {
    // Swings between 1 and 1.1 for ever, one second for there and back. Only a kill ends it, so
    // `Show`, `Withdraw` and `Reset` each begin with one.
    Tweens::Scale(Object(), PulseScale, BubbleTime).SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopType::Yoyo);
}

void TextRewardAdsButton::Withdraw() {
    Tweens::Kill(Object());
    Tweens::Scale(Object(), ShrunkScale, BubbleTime)
        .SetEase(Ease::InBack)
        .OnComplete({this, &TextRewardAdsButton::Hide});
}

} // namespace game

#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/components/initialization_waiter.h"
#include "game/foundation/ids/ads_placement_name_id.h"

#include <functional>

namespace game {

/// Offers a reward for an advertisement ticket or, when the player has none, for a rewarded video. What the reward is
/// is up to whoever listens to `OnRewarded`.
class AdsRewardButton final : public InitializationWaiter {
public:
    static constexpr std::string_view MenuHintAdsError = "Menu.Hint.AdsError";

    void Bind(Fields& fields) override;

    /// The owner's switch.
    void EnableButton(bool isEnabled);

    bool IsCanUseTickets() const;
    /// Whether it can be used now. `Component::IsEnabled` is the component's own switch.
    bool IsEnabled() const;
    AdsPlacementNameId PlacementName() const { return _placementName; }
    /// From the tap until its video has ended, rewarded or not.
    bool IsWaitingForVideo() const { return _isWaitingForVideo; }

    BoundEvent<> OnRewarded;
    BoundEvent<> OnFailed;
    /// Asked at the tap, before a ticket is spent or a video shown, by an owner whose offer may have lapsed since it
    /// switched the button on; false refuses the tap, which is then the owner's to answer.
    std::function<bool()> ConfirmOffer;

private:
    void OnWake() override;
    void Enabled() override;
    void Disabled() override;

    void OnButtonClick();
    void Refresh();
    void OnRewardedStateChanged(bool isReady);
    void Dispatch();
    void Fail();
    bool IsOffered() const { return _isEnabled && !(_isOneTimeOffer && _isOneTimeUsed); }

    Ref<Button> _button;
    AdsPlacementNameId _placementName{};
    bool _isOneTimeOffer = true; ///< It serves one reward each time it is shown.
    bool _isCanUseTickets = true;
    Ref<Image> _adsIcon;
    Asset<Sprite> _defaultIcon;
    bool _isEnabled = true;
    bool _isOneTimeUsed = false;
    bool _isWaitingForVideo = false;
};

/// A pulsing "+N" bubble that offers to make up a shortfall through its advertisement button.
class TextRewardAdsButton final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Offers the amount, or withdraws the offer. It does nothing during the player's first two days.
    void Init(int amount, bool isCanShow, Action<int> onReward);
    /// Hides it, and lets it be offered again.
    void Reset();

private:
    void OnEnable() override;
    void OnRewarded();
    void Show();
    void Pulse();
    void Withdraw();
    void Hide() { Object().SetActive(false); }

    Ref<AdsRewardButton> _adsRewardButton;
    Ref<Label> _amountText;
    bool _isCanUseManyTimesInRoll = false;
    int _rewardAmount = 0;
    Action<int> _onReward;
    bool _isUsed = false;
};

} // namespace game

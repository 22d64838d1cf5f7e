#pragma once

#include "engine/ui/canvas.h"
#include "game/ui/widgets/ads_reward_button.h"

namespace game {

/// Offers a fallen hero another life, for gems or, once in a run, for a video. Game time stands still meanwhile.
class DeathMenu final : public Component {
public:
    static constexpr int SecondsToRevive = 10;

    void Bind(Fields& fields) override;

    /// `reviveIndex` counts the revives already used. `callback` hears once whether to revive, and inside this call if
    /// there is nothing to offer.
    void Set(int reviveIndex, Action<bool> callback);
    bool IsAdsReviveAvailable() const;
    /// Gems can always buy a revive; whether the player has enough is asked when the window opens.
    bool IsPayRevive() const { return true; }
    /// From the offer until its answer is given.
    bool IsOpen() const { return Object().IsActive(); }

private:
    void OnEnable() override;
    Routine CountDown();
    void OnPayReviveButton();
    void OnAdsReviveButton();
    void OnCloseButton();
    /// Hands `_isReviving` back once the window has faded out.
    void Close();

    Ref<Label> _reviveCostText;
    Ref<Label> _secondsLeftText;
    Ref<Image> _secondsLeftRing;
    Ref<Label> _progressText;
    Ref<AdsRewardButton> _adsButton;
    Ref<Button> _closeButton;
    Ref<Button> _goldReviveButton;
    Ref<CanvasGroup> _overlayCanvasGroup;

    int _reviveCost = 0;
    int _reviveIndex = 0;
    Action<bool> _callback;
    bool _isReviving = false;
};

} // namespace game

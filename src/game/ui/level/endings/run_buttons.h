#pragma once

#include "game/foundation/components/initialization_waiter.h"

namespace engine {
class Label;
}

namespace game {

class AdsRewardButton;
class PrizeShower;

/// Makes the button on its object leave the run for the menu, with nothing credited.
class MenuButton : public Component {
private:
    void OnEnable() override;
    virtual void OnClick() { StartTask(Leave()); }
    Routine Leave();
};

/// Gives up: the run ends as at the final death, and is credited.
class LoseButton final : public MenuButton {
private:
    void OnClick() override;
};

/// Announces the end of the day's last wave. It shows in debug builds only.
class WinButton final : public MenuButton {
private:
    void OnStart() override;
    void OnClick() override;
};

/// Offers coins for a video, once, to players who are past their first days.
class AdsGoldButton final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;
    void Started() override;
    void OnAdsRewardButton();
    Routine ListPrize(int amount);

    Ref<AdsRewardButton> _adsRewardButton;
    Ref<SceneObject> _coinIconPosition;
    Ref<Label> _ammountText;
    Ref<PrizeShower> _prizeShower; ///< Optional.
};

} // namespace game

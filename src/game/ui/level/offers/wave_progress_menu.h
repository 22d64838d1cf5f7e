#pragma once

#include "game/data/settings/prizes.h"
#include "game/ui/widgets/ads_reward_button.h"

namespace game {

class PrizeShower;
class WaveProgressBar;

/// The window between two waves. It grants the cleared wave's prizes, and offers a full heal and the prizes once more.
class WaveProgressMenu final : public Component {
public:
    static constexpr std::string_view TitleKey = "Menu.WaveCleared.Title";

    void Bind(Fields& fields) override;

    /// After the day's last wave it grants the prizes, stays hidden and calls back at once.
    void Init(int wave, int wavesCount, Action<> callBack);

private:
    void OnEnable() override;
    void GrantPrizes(int wave);
    void ShowExtras(int wave);
    Routine ShowNextButton();
    void OnNextWaveButton();
    void OnPayHealButton();
    /// The advertisement heal's reward, by a ticket or a video.
    void OnAdsHealButton() { HealPlayer(); }
    void HealPlayer();
    void OnAds2xRewardButton();
    Routine ListAgain();

    Ref<WaveProgressBar> _waveProgressBar;
    Ref<PrizeShower> _prizeShower;
    Ref<Label> _title;
    Ref<Button> _nextWaveButton;
    Ref<Button> _healButton;
    Ref<Label> _healCostText;
    Ref<SceneObject> _topResourceBar;
    Ref<AdsRewardButton> _healButtonAds;
    Ref<AdsRewardButton> _2XRewardsButtonAds;

    Action<> _callBack;
    PrizeList _prizes; ///< The run's cache shares these entries, so the end screens see them doubled too.
    RoutineHandle _listing;
};

} // namespace game

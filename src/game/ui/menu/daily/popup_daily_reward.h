#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/components/initialization_waiter.h"

namespace game {

class AdsRewardButton;
class CountAble;
class DailyRewardDayIcon;

/// The week's calendar of coins. It moves on with each claim, so a missed day is not lost, and every video raises
/// what is left of the week.
class PopupDailyReward final : public InitializationWaiter {
public:
    static constexpr int DaysInWeek = 7;

    void Bind(Fields& fields) override;

private:
    void Enabled() override;
    void UpdateView();
    static bool IsDue();
    void Claim();
    void Close() { Object().SetActive(false); }

    std::vector<Ref<DailyRewardDayIcon>> _dayIcons;
    Ref<Button> _closeButton;
    Ref<Button> _overlayButton;
    Ref<Button> _claimButton;
    Ref<AdsRewardButton> _adsButton;
    Ref<Label> _gradeAmountText;
    std::shared_ptr<CountAble> _dayPrize;
    int _currentDayIndex = 0; ///< Within the week.
};

} // namespace game

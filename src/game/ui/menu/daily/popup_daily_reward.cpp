/*
 * Shows a week of coin rewards and pays the one that is due. UpdateView reads the daily data
 * afresh on opening and after each change of it, and leaves the present day and its prize in
 * fields; Claim pays out from those fields and then advances the calendar.
 */
#include "game/ui/menu/daily/popup_daily_reward.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/ui/widgets/ads_reward_button.h"
#include "game/ui/widgets/daily_reward_day_icon.h"

namespace game {

REGISTER_CLASS(PopupDailyReward);

void PopupDailyReward::Bind(Fields& fields) {
    FIELDS(fields, _dayIcons, _closeButton, _overlayButton, _claimButton, _adsButton, _gradeAmountText);
}

void PopupDailyReward::Enabled() {
    Listen(_closeButton->Clicked, &PopupDailyReward::Close);
    Listen(_overlayButton->Clicked, &PopupDailyReward::Close);
    Listen(_claimButton->Clicked, &PopupDailyReward::Claim);
    Listen(_adsButton->OnRewarded, [] { Data().DailyChestDataManager().GradeDailyReward(); });
    Listen(Data().DailyChestDataManager().EventDataChanged, &PopupDailyReward::UpdateView);
    UpdateView();
}

void PopupDailyReward::UpdateView() {
    DailyChestDataManager& daily = Data().DailyChestDataManager();
    _adsButton->Object().SetActive(daily.IsCanGradeDailyReward() && StaticData::IsDayRewardGradeAdsEnabled);
    _gradeAmountText->SetText(Format("+ {0}", daily.DailyRewardData().GradeScReward));
    _claimButton->Object().SetActive(IsDue());

    // The reward index runs on across weeks: 9 picks week 1 here and day 2 of it below, both
    // counted from 0.
    const PrizeList& week = Data().StaticData().DailyPrizes(daily.CurrentRewardIndex() / DaysInWeek);
    const auto rewardOf = [&](int day) {
        // The extra reward is added to each day shown, so the icons and the prize paid out agree.
        return GoldAble::Make(CurrencyId::Soft, week.at(day)->Count + daily.ExtraReward());
    };
    _currentDayIndex = daily.CurrentRewardIndex() % DaysInWeek;
    _dayPrize = rewardOf(_currentDayIndex);
    for (int day = 0; day < std::ssize(_dayIcons); ++day)
        _dayIcons[day]->Init(day, _currentDayIndex, *rewardOf(day));
}

bool PopupDailyReward::IsDue() {
    return Data().DailyChestDataManager().NextRewardTime() < Calendar::LocalNow();
}

void PopupDailyReward::Claim() {
    if (!IsDue()) { // The clock has been set back since the popup showed the claim.
        UpdateView();
        return Feedback::Refused();
    }
    // Prize and animation come before NextDayReward, because a refresh after it would replace
    // _dayPrize and _currentDayIndex with those of the next day.
    Data().PrizeManager().GivePrizes({_dayPrize});
    SoundManager::PlaySound(SoundType::Buy);
    Broadcast(EventShowCoinAnimation{
        .Count = _dayPrize->Count, .From = _dayIcons.at(_currentDayIndex)->Position(), .CurrencyId = CurrencyId::Soft});
    Data().DailyChestDataManager().NextDayReward();
}

} // namespace game

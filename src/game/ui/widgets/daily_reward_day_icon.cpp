/*
 * Paints one calendar tile from a day, the current day and a reward. Init first switches the
 * tile's parts on or off by comparing the two days, then passes the reward to ShowCount and, if
 * `_isChangeIcon` is set, to ShowIcon. The last count is kept between calls, and it decides
 * whether the number jumps or runs up.
 */
#include "game/ui/widgets/daily_reward_day_icon.h"

#include "game/data/settings/prizes.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/tween_extensions.h"

namespace game {

REGISTER_CLASS(DailyRewardDayIcon);

void DailyRewardDayIcon::Bind(Fields& fields) {
    FIELDS(fields, _currentDay, _background, _nextDay, _checkBox, _countContainer, _rewardCountText, _dayText,
           _rewardIcon, _isChangeIcon);
}

void DailyRewardDayIcon::Init(int day, int currentDay, const CountAble& reward) {
    // With a `currentDay` of 2, day 1 gets the check box and no count, day 2 the current-day mark
    // and a count, day 3 the next-day mark and a count.
    _currentDay->SetActive(day == currentDay);
    _background->SetActive(day != currentDay);
    _checkBox->SetActive(day < currentDay);
    _nextDay->SetActive(day > currentDay);
    _countContainer->SetActive(day >= currentDay);
    _dayText->SetText(Localize(CurrentDayKey, day + 1));
    ShowCount(reward.Count);
    if (_isChangeIcon)
        ShowIcon(reward);
}

void DailyRewardDayIcon::ShowCount(int count) {
    constexpr float GrowthTime = 1;
    // Stored before the test, so the next call compares with this one. After 100, a count of 150
    // runs up, while 80 is written at once, as is a first count, whose previous value is 0.
    const int previous = std::exchange(_prevCountValue, count);
    if (previous > 0 && previous < count)
        TweenExtensions::DoCounter(_rewardCountText, previous, count, GrowthTime);
    else
        _rewardCountText->SetText(Format("{0:N0}", count));
}

void DailyRewardDayIcon::ShowIcon(const CountAble& reward) {
    // A reward of none of these types leaves the present sprite in place.
    if (const auto* gun = dynamic_cast<const PriseGun*>(&reward))
        _rewardIcon->SetSprite(Visuals().Icon(gun->Id));
    else if (const auto* item = dynamic_cast<const PrizeHeroItem*>(&reward))
        _rewardIcon->SetSprite(Visuals().Icon(item->Id));
    else if (const auto* grade = dynamic_cast<const PrizeGunGrade*>(&reward))
        _rewardIcon->SetSprite(Visuals().Icon(grade->Id));
    else if (dynamic_cast<const GoldAble*>(&reward))
        _rewardIcon->SetSprite(Visuals().Icon(PrizeId::Gold));
}

} // namespace game

/*
 * Shows the daily or the weekly list, the key chest and the time left, and hands out what is
 * claimed. Enabled refreshes the lists before it builds the rows, then listens to the buttons and
 * to OnDataUpdate. A claim goes from the row's button to OnTakePrize and the manager, whose update
 * redraws that row. Rows are rebuilt only by ShowTab, so a change of the list itself needs that
 * call, as CountDown makes it.
 */
#include "game/services/tasks/achievements_menu.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/services/tasks/achievements_manager.h"
#include "game/ui/widgets/animated_icons.h"

namespace game {

REGISTER_CLASS(AchievementsMenu);

namespace {

constexpr float KeyFlightTime = 0.5f; ///< Seconds.

AchievementsManager& Tasks() {
    return Data().AchievementsManager();
}

/// What can be claimed comes first, and what has been claimed last.
std::vector<DailyAchievementId> InShownOrder(const AchievementList& list) {
    std::vector<DailyAchievementId> ids = list.Keys();
    std::ranges::stable_sort(ids, {}, [&](DailyAchievementId id) {
        const Achievement& task = *list.At(id);
        // False sorts before true: claimable is (false, false), unfinished (false, true), claimed
        // (true, false). The stable sort keeps list order among equals.
        return std::pair(task.IsPrizeTaken(), !task.IsCompleted());
    });
    return ids;
}

} // namespace

void AchievementsMenu::Bind(Fields& fields) {
    FIELDS(fields, _achievementsContainer, _achievementViewTemplate, _chestProgress, _chestProgressText, _chestButton,
           _closeButton, _keyUIAnimatedIcon, _dailyButton, _weeklyButton, _timerText, _titleText);
}

void AchievementsMenu::Enabled() {
    Tasks().CheckReset();
    ShowTab(_isWeekly);
    UpdateChestProgress();

    Listen(_chestButton->Clicked, &AchievementsMenu::OnTakeChest);
    Listen(_closeButton->Clicked, &AchievementsMenu::OnClose);
    Listen(_dailyButton->Clicked, &AchievementsMenu::OnDaily);
    Listen(_weeklyButton->Clicked, &AchievementsMenu::OnWeekly);
    Listen(Tasks().OnDataUpdate, &AchievementsMenu::OnDataUpdate);
    StartRoutine(CountDown());
}

void AchievementsMenu::ShowTab(bool isWeekly) {
    _isWeekly = isWeekly;
    _dailyButton->SetInteractable(isWeekly);
    _weeklyButton->SetInteractable(!isWeekly);
    UpdateTimer();
    _titleText->SetText(Localize(isWeekly ? "Menu.Achievements.Weekly" : "Menu.Achievements.Daily"));

    for (const auto& [id, row] : _achievementViews) {
        row->Object().SetActive(false); // Or it would keep its place in the list for this frame.
        row->Object().Destroy();
    }
    _achievementViews.clear();
    for (const DailyAchievementId id : InShownOrder(Tasks().Achievements(isWeekly))) {
        _achievementViews[id] = _achievementViewTemplate.Instantiate(_achievementsContainer);
        UpdateRow(*_achievementViews[id], id);
    }
}

void AchievementsMenu::OnDataUpdate(DailyAchievementId id) {
    UpdateChestProgress();
    // None and tasks of the other tab have no row, and then only the chest changes.
    if (const Ref<AchievementSlotView> row = _achievementViews.ValueOr(id))
        UpdateRow(*row, id);
}

void AchievementsMenu::UpdateRow(AchievementSlotView& row, DailyAchievementId id) {
    row.UpdateView(Tasks().GetAchievement(id), {this, &AchievementsMenu::OnTakePrize});
}

void AchievementsMenu::UpdateChestProgress() {
    const int keys = Tasks().KeysCount();
    const int price = Tasks().ChestKeysToOpen();
    _chestProgress->SetFillAmount(static_cast<float>(keys) / static_cast<float>(price));
    _chestProgressText->SetText(Format("{0}/{1}", keys, price));
    _chestButton->Object().SetActive(Tasks().IsCanOpenChest());
}

void AchievementsMenu::UpdateTimer() {
    const TimeSpan left = Tasks().ResetDate(_isWeekly) - Calendar::LocalNow();
    // The span is negative for the moment between the due time and the new draw, hence the floor
    // of zero.
    _timerText->SetText(FormatSpan(std::max(left, TimeSpan::zero()), "dd:hh:mm:ss"));
}

Routine AchievementsMenu::CountDown() {
    while (true) {
        // The list shown is drawn afresh once it is due, which is a moment after the countdown shows zero.
        if (Calendar::LocalNow() > Tasks().ResetDate(_isWeekly)) {
            // CheckReset makes the same comparison, so the list shown is replaced and its
            // ResetDate moves on, which ends the condition.
            Tasks().CheckReset();
            ShowTab(_isWeekly);
        }
        UpdateTimer();
        co_await Seconds(1);
    }
}

void AchievementsMenu::OnTakePrize(const Achievement& task) {
    const PrizeList prizes{task.Prize()};
    // Marks and saves the claim before anything is granted, so the task is no longer claimable
    // when GivePrizes runs. The update it raises also redraws the row at this point, hiding its
    // button.
    Tasks().TakePrize(task.Id());
    Data().PrizeManager().GivePrizes(prizes);

    const Ref<AchievementSlotView> row = _achievementViews.ValueOr(task.Id());
    // Without a row there is nowhere to animate from; the prize has been given by now.
    if (!row)
        return;
    if (const auto* amount = dynamic_cast<const GoldAble*>(task.Prize().get()))
        Broadcast(
            EventShowCoinAnimation{.Count = amount->Count, .From = row->RewardPosition(), .CurrencyId = amount->Id});
    else
        Broadcast(EventShowReward{.Prizes = prizes, .RewardChestTypeId = RewardChestTypeId::DailyChest});
    _keyUIAnimatedIcon->MoveFromPointOne(row->KeyPosition(), KeyFlightTime,
                                         {this, &AchievementsMenu::UpdateChestProgress});
    Feedback::Accepted(SoundType::Buy);
}

void AchievementsMenu::OnTakeChest() {
    // Settled once, so the prizes shown are the ones given. PrizesForChest reads ChestIndex, which
    // OpenChest moves on, so that call has to come later.
    const PrizeList prizes = Data().PrizeManager().CheckRandomPrizes(Tasks().PrizesForChest());
    Data().PrizeManager().GivePrizes(prizes);
    Broadcast(EventShowReward{.Prizes = prizes, .RewardChestTypeId = RewardChestTypeId::ShopChestUncommon});
    Tasks().OpenChest();
}

} // namespace game

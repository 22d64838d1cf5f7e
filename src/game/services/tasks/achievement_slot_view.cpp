/*
 * Draws one task into a row. UpdateView can be repeated, since it sets each part afresh. The
 * button's handler keeps its own shared pointer to the task, so a later click needs nothing from
 * the caller.
 */
#include "game/services/tasks/achievement_slot_view.h"

#include "game/ui/widgets/prize_views.h"

namespace game {

REGISTER_CLASS(AchievementSlotView);

namespace {

/// Shows the tile only if the prize is of its kind.
template <class Kind, class View>
void ShowTile(View& tile, const CountAble* prize) {
    // A null prize casts to null as well, so the tile is hidden; Set runs only on a fitting prize.
    const auto* fitting = dynamic_cast<const Kind*>(prize);
    tile.Object().SetActive(fitting != nullptr);
    if (fitting)
        tile.Set(*fitting);
}

} // namespace

void AchievementSlotView::Bind(Fields& fields) {
    FIELDS(fields, _description, _progress, _progressBar, _doneCheck, _takeButton, _prizeGunView, _prizeItemView,
           _prizeGradeView, _prizeRewardView, _keyPosition, _progressShower);
}

void AchievementSlotView::UpdateView(const std::shared_ptr<Achievement>& task, Action<const Achievement&> onTakePrize) {
    _description->SetText(task->Description());
    _progress->SetText(Format("{0}/{1}", task->Count(), task->MaxCount()));
    // Both counts are cast, because whole-number division would give 0 for 3 of 10 instead of 0.3.
    _progressBar->SetFillAmount(static_cast<float>(task->Count()) / static_cast<float>(task->MaxCount()));
    _takeButton->Object().SetActive(task->IsClaimable());
    _progressShower->SetActive(!task->IsPrizeTaken());
    _doneCheck->SetActive(task->IsPrizeTaken());

    const CountAble* prize = task->Prize().get();
    ShowTile<PriseGun>(*_prizeGunView, prize);
    ShowTile<PrizeGunGrade>(*_prizeGradeView, prize);
    ShowTile<PrizeHeroItem>(*_prizeItemView, prize);
    ShowTile<GoldAble>(*_prizeRewardView, prize);

    // Without this, each update of a claimable task would add a handler, and one click would run
    // several.
    _takeButton->Clicked.RemoveAll(this);
    if (task->IsClaimable())
        _takeButton->Clicked.Add(this, [task, onTakePrize = std::move(onTakePrize)] { onTakePrize(*task); });
}

Vector3 AchievementSlotView::RewardPosition() const {
    return _prizeRewardView->Position();
}

} // namespace game

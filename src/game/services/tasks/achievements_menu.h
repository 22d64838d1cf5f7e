#pragma once

#include "game/foundation/components/initialization_waiter.h"
#include "game/services/tasks/achievement_slot_view.h"

namespace game {

class UIAnimatedIcon;

/// The popup that lists the daily or the weekly tasks, and in which the player claims their prizes and opens the key
/// chest. Showing it replaces the lists that are due. It reopens on the tab that it last showed.
class AchievementsMenu final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;
    void Disabled() override { StopAllRoutines(); }

    void OnDaily() { ShowTab(false); }
    void OnWeekly() { ShowTab(true); }
    void OnClose() { Object().SetActive(false); }
    void OnTakePrize(const Achievement& task);
    void OnTakeChest();
    void OnDataUpdate(DailyAchievementId id);

    void ShowTab(bool isWeekly);
    void UpdateRow(AchievementSlotView& row, DailyAchievementId id);
    void UpdateChestProgress();
    void UpdateTimer();
    Routine CountDown();

    Ref<SceneObject> _achievementsContainer;
    Template<AchievementSlotView> _achievementViewTemplate;
    Ref<Image> _chestProgress;
    Ref<Label> _chestProgressText;
    Ref<Button> _chestButton;
    Ref<Button> _closeButton;
    Ref<UIAnimatedIcon> _keyUIAnimatedIcon;
    Ref<Button> _dailyButton;
    Ref<Button> _weeklyButton;
    Ref<Label> _timerText;
    Ref<Label> _titleText;

    OrderedMap<DailyAchievementId, Ref<AchievementSlotView>> _achievementViews;
    bool _isWeekly = false;
};

} // namespace game

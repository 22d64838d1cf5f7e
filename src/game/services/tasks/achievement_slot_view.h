#pragma once

#include "engine/ui/button.h"
#include "game/services/tasks/achievement.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

class PrizeGradeView;
class PrizeGunView;
class PrizeItemView;
class PrizeRewardView;

/// One row of the tasks menu.
class AchievementSlotView final : public Component {
public:
    void Bind(Fields& fields) override;

    /// While the task can be claimed, the row's button calls `onTakePrize` with it.
    void UpdateView(const std::shared_ptr<Achievement>& task, Action<const Achievement&> onTakePrize);

    /// Where a claimed key and a claimed currency fly from.
    Vector3 KeyPosition() const { return _keyPosition->Position(); }
    Vector3 RewardPosition() const;

private:
    Ref<Label> _description;
    Ref<Label> _progress;
    Ref<Image> _progressBar;
    Ref<SceneObject> _doneCheck;
    Ref<Button> _takeButton;
    Ref<PrizeGunView> _prizeGunView;
    Ref<PrizeItemView> _prizeItemView;
    Ref<PrizeGradeView> _prizeGradeView;
    Ref<PrizeRewardView> _prizeRewardView;
    Ref<SceneObject> _keyPosition;
    Ref<SceneObject> _progressShower;
};

} // namespace game

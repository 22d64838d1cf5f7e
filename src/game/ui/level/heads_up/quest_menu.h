#pragma once

#include "engine/ui/button.h"
#include "game/level/quests/quests_manager.h"
#include "game/ui/level/display_widgets.h"

namespace game {

class HcAnimatedIcon;

/// Shows a quest as a panel that folds into a tab. Both slide out to the mirror image of their authored places, so
/// they are anchored at the screen's edge by their middles. Times are seconds of game time.
class QuestWindow final : public Component {
public:
    static constexpr float HideTime = 4; ///< For which the panel stays.
    static constexpr float AnimationTime = 0.5f;

    void Bind(Fields& fields) override;

    void Init(const BaseQuest& quest);
    void UpdateProgress(const BaseQuest& quest) { UpdateProgress(quest.Count, quest.MaxCount); }
    void UpdateProgress(int count, int maxCount);
    /// Only plays the reward; the quest chain grants it.
    void ShowReward(const BaseQuest& quest) { StartRoutine(PlayReward(quest.Reward)); }

    void ShowMainWindow();
    void HideMainWindow();
    void HideAll(float delay);

private:
    void OnWake() override;
    void OnEnable() override { Listen(_button->Clicked, &QuestWindow::ShowMainWindow); }
    /// An empty sequence, in place of the slides that are playing.
    Tween NewSlides();
    Routine PlayReward(int reward);

    Ref<Element> _mainTransform;
    Ref<Element> _smallIconTransform;
    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Image> _smallIcon;
    Ref<Label> _questText;
    Ref<Label> _questRewardText;
    Ref<Label> _questProgressText;
    Ref<Label> _smallProgressText;
    Ref<ProgressFiller> _progressFiller;
    Ref<HcAnimatedIcon> _coinAnimatedIcon;
    Ref<SceneObject> _coinIconTransform; ///< Where the reward flies from.
    Asset<Sprite> _defaultIcon;          ///< For a quest that names none.

    std::weak_ptr<const BaseQuest> _questData; ///< The shown one; the quest chain owns it.
    int _prevProgress = 0;
    float _mainXPosition = 0;
    float _smallXPosition = 0;
    Vector2 _startPosition; ///< Of the gem counter, when it is shown.
};

/// Owns the level's quest chain, runs it while it is enabled, and shows it.
class QuestMenu final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override { _questsManager = std::make_unique<QuestsManager>(); }
    void Enabled() override;
    void Disabled() override { _questsManager->Clear(); }

    Ref<QuestWindow> _questWindow;
    std::unique_ptr<QuestsManager> _questsManager;
};

} // namespace game

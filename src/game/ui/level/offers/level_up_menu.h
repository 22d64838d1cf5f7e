#pragma once

#include "game/ui/level/offers/skill_cards_window.h"

namespace game {

class AdsRewardButton;

/// The choice of a skill at a level-up. It draws the cards from an offer, draws again for gems or a video, and hands
/// back what was chosen; grading it is up to the caller.
class LevelUpMenu final : public SkillCardsWindow {
public:
    void Bind(Fields& fields) override;

    /// With `isAds` the skill costs a video and may be declined; `onClose` then gets null.
    void Init(SkillOffer availableSkills, Action<std::shared_ptr<Skill>> onClose, SkillId recommendedSkillId,
              bool isAds);
    /// From `Init` until the close action has returned.
    bool IsShowStarted() const { return _isShowStarted; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick(std::shared_ptr<Skill> skill) override;
    void OnNoThanks() override { Close(nullptr); }

    void ShowSkills(SkillId recommended);
    void CheckHelpForFirstTimeSkill(const SkillButton& card, const Skill& skill);
    /// `shuffleIndex` counts the reshuffles made; the advertisement mode offers none.
    void InitReshuffleButtons(int shuffleIndex, bool isAds);
    void OnPayReshuffle();
    /// The advertisement reshuffle's reward, by a ticket or a video.
    void OnAdsReshuffle() { Reshuffle(); }
    void Reshuffle();
    void Close(std::shared_ptr<Skill> skill);

    Ref<AdsRewardButton> _reshuffleButtonAds;
    Ref<Button> _reshuffleButtonPay; ///< Its parent is the row of both.
    Ref<Label> _reshuffleCostText;
    Ref<SceneObject> _topResourceBar;
    Ref<SceneObject> _adsTitleText;

    Action<std::shared_ptr<Skill>> _onClose;
    SkillOffer _lastSkills; ///< On the cards now.
    int _shuffleCount = 0;
    int _reshuffleCost = 0;
    bool _isAds = false;
    bool _isShowStarted = false;
};

} // namespace game

#pragma once

#include "game/ui/level/offers/skill_cards_window.h"

namespace game {

class AdsRewardButton;

/// The advertisement box's offer: one of three bonuses for a video, or all of them. They are made for the offer and
/// act on the hero directly, so they are no part of the run's skills.
class AdsBonusMenu final : public SkillCardsWindow {
public:
    /// The three bonuses, fresh and ungraded, in the order of the cards.
    static SkillOffer BonusSkills();

    void Bind(Fields& fields) override;

    /// `callback` hears once, before the window fades, whether a bonus was taken.
    void Init(Action<bool> callback);
    /// Whether it waits for the player's answer.
    bool IsOpen() const { return _isOpen; }

private:
    void OnEnable() override;
    void OnDisable() override { _isOpen = false; }
    void OnButtonClick(std::shared_ptr<Skill> skill) override;
    void OnNoThanks() override { Close({}); }
    void OnTakeAllSkills() { Close(_availableSkills); }
    void Close(SkillOffer taken);

    Ref<AdsRewardButton> _takeAllButtonAds;
    Action<bool> _callback;
    bool _isOpen = false;
};

} // namespace game

#pragma once

#include "engine/ui/canvas.h"
#include "game/foundation/ids/ads_placement_name_id.h"
#include "game/ui/level/offers/skill_button.h"

namespace game {

using SkillOffer = std::vector<std::shared_ptr<Skill>>;

/// A window that offers skills on a fixed set of cards, with time stopped.
class SkillCardsWindow : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    virtual void OnButtonClick(std::shared_ptr<Skill> skill) = 0;
    virtual void OnNoThanks() = 0;

    /// One card for each skill, as far as there are cards.
    void DealCards(const SkillOffer& skills, bool isAds, SkillId recommended);
    void ShowMenu();
    /// The window takes no input meanwhile, and whichever callback runs is to hide it.
    void RequestVideo(AdsPlacementNameId placement, Action<> onRewarded, Action<> onFailed);
    /// Fades out, deaf to input, and calls `onHidden` once the window is inactive.
    void HideMenu(Action<> onHidden);

    std::vector<Ref<SkillButton>> _buttons;
    Ref<Button> _noThanksButton;
    SkillOffer _availableSkills;

private:
    Ref<CanvasGroup> _canvasGroup;
    float _animationDuration = 0.3f; ///< Unscaled seconds.
};

} // namespace game

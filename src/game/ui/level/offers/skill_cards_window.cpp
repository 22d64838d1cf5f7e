/*
 * Deals an offer onto the cards, fades the window in and out, and passes taps on to the derived
 * class. OnEnable subscribes again at each activation, which HideMenu relies on when it drops the
 * subscriptions before fading out.
 */
#include "game/ui/level/offers/skill_cards_window.h"

#include "game/foundation/sound/sound_manager.h"
#include "game/services/ads/rewarded_video_command.h"
#include "game/skills/skill.h"
#include "game/ui/level/window_fades.h"

namespace game {

void SkillCardsWindow::Bind(Fields& fields) {
    FIELDS(fields, _buttons, _canvasGroup, _noThanksButton, _animationDuration);
}

void SkillCardsWindow::OnEnable() {
    for (const Ref<SkillButton>& card : _buttons)
        Listen(card->OnDataClick, &SkillCardsWindow::OnButtonClick);
    Listen(_noThanksButton->Clicked, &SkillCardsWindow::OnNoThanks);
}

void SkillCardsWindow::DealCards(const SkillOffer& skills, bool isAds, SkillId recommended) {
    Tweens::Kill(this);
    for (size_t i = 0; i < _buttons.size(); ++i) {
        SkillButton& card = *_buttons[i];
        // Deactivating first makes a visible card's OnDisable kill its old blink and rocking
        // before SetData starts new ones. It also leaves surplus cards hidden: with three cards
        // and two skills, the third ends here.
        card.Object().SetActive(false);
        if (i >= skills.size())
            continue;
        card.SetData(skills[i]);
        card.Ads(isAds);
        card.SetRecommended(skills[i]->Id == recommended);
        card.Object().SetLocalScale(Vector::One);
        card.Object().SetActive(true);
    }
}

void SkillCardsWindow::ShowMenu() {
    Object().SetActive(true);
    FadeIn(*_canvasGroup, _animationDuration);
}

void SkillCardsWindow::RequestVideo(AdsPlacementNameId placement, Action<> onRewarded, Action<> onFailed) {
    _canvasGroup->SetInteractable(false);
    RewardedVideoCommand(placement, std::move(onRewarded), std::move(onFailed)).Execute();
}

void SkillCardsWindow::HideMenu(Action<> onHidden) {
    SoundManager::PlaySound(SoundType::ButtonClick);
    Tweens::Kill(this);
    // No second tap can choose during the fade. `onHidden` runs after the deactivation, so it may
    // open this window again without having it switched off afterwards.
    StopListening();
    FadeOut(*_canvasGroup, _animationDuration).OnComplete({this, [this, onHidden = std::move(onHidden)] {
                                                               Object().SetActive(false);
                                                               onHidden();
                                                           }});
}

} // namespace game

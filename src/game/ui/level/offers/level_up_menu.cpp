/*
 * Deals a random choice of skills at a level-up, or as an offer paid for with a video, and lets
 * the player reshuffle it. Init resets the state, ShowSkills draws and deals the cards, and
 * InitReshuffleButtons sets the price and the ways to pay for the next reshuffle. A reshuffle
 * repeats the last two steps with a higher index. A chosen card leads to Close, which hands the
 * skill to the caller through HideMenu.
 */
#include "game/ui/level/offers/level_up_menu.h"

#include "game/data/data_manager.h"
#include "game/foundation/cheats/cheat_manager.h"
#include "game/foundation/sound/feedback.h"
#include "game/services/ads/ads_manager.h"
#include "game/skills/skill.h"
#include "game/ui/widgets/ads_reward_button.h"

namespace game {

REGISTER_CLASS(LevelUpMenu);

namespace {

constexpr float HighlightScale = 1.1f;
constexpr float HighlightTime = 0.4f;

/// Up to `count` of them, in random order.
SkillOffer Draw(SkillOffer skills, int count) {
    SkillOffer drawn;
    // Works on its own copy of the list, and each pick is removed from it, so no entry is drawn
    // twice. If three are asked for and two exist, both are returned.
    while (std::ssize(drawn) < count && !skills.empty()) {
        const auto pick = skills.begin() + Random::Range(0, static_cast<int>(skills.size()));
        drawn.push_back(*pick);
        skills.erase(pick);
    }
    return drawn;
}

bool IsCanReshuffle() {
    LevelsDataManager& levels = Data().LevelsDataManager();
    return levels.IsMapOpened(MapId::Map2) && levels.MapProgress(MapId::Map2).Level > 0;
}

} // namespace

void LevelUpMenu::Bind(Fields& fields) {
    SkillCardsWindow::Bind(fields);
    FIELDS(fields, _reshuffleButtonAds, _reshuffleButtonPay, _reshuffleCostText, _topResourceBar, _adsTitleText);
}

void LevelUpMenu::Init(SkillOffer availableSkills, Action<std::shared_ptr<Skill>> onClose, SkillId recommendedSkillId,
                       bool isAds) {
    _isAds = isAds;
    _availableSkills = std::move(availableSkills);
    _onClose = std::move(onClose);
    _shuffleCount = 0;
    // Without this, the first draw would avoid the cards of the previous offer.
    _lastSkills.clear();
    _noThanksButton->Object().SetActive(isAds);
    _adsTitleText->SetActive(isAds);
    ShowSkills(recommendedSkillId);
    InitReshuffleButtons(_shuffleCount, isAds);
    _isShowStarted = true;
    ShowMenu();
}

void LevelUpMenu::OnEnable() {
    SkillCardsWindow::OnEnable();
    Listen(_reshuffleButtonAds->OnRewarded, &LevelUpMenu::OnAdsReshuffle);
    Listen(_reshuffleButtonPay->Clicked, &LevelUpMenu::OnPayReshuffle);
    // Registered for as long as the window is enabled. This entry calls Reshuffle directly and so
    // costs nothing.
    CheatsTool::CheatManager::Instance().Register(this, {{"Reshuffle", {this, &LevelUpMenu::Reshuffle}}});
}

void LevelUpMenu::OnDisable() {
    CheatsTool::CheatManager::Instance().Unregister(this);
}

void LevelUpMenu::ShowSkills(SkillId recommended) {
    const int count = std::min(RunData().Skills(), static_cast<int>(_buttons.size()));
    SkillOffer unseen = _availableSkills;
    std::erase_if(unseen, [this](const auto& skill) { return Contains(_lastSkills, skill); });
    // Cards just shown are avoided when enough others remain. With seven skills and three cards, a
    // reshuffle draws from the four unseen; with five skills just two are unseen, so it draws from
    // all five and cards may come back. Only the latest deal is remembered.
    _lastSkills = Draw(std::ssize(unseen) >= count ? unseen : _availableSkills, count);

    DealCards(_lastSkills, _isAds, recommended);
    // The draw is never larger than the number of buttons, so the index is valid for both lists.
    for (size_t i = 0; i < _lastSkills.size(); ++i)
        CheckHelpForFirstTimeSkill(*_buttons[i], *_lastSkills[i]);
    // The parent is switched off and not the button, because InitReshuffleButtons runs next and
    // sets the button's own state.
    if (std::ssize(_lastSkills) < count)
        _reshuffleButtonPay->Object().Parent()->SetActive(false);
}

void LevelUpMenu::CheckHelpForFirstTimeSkill(const SkillButton& card, const Skill& skill) {
    if (skill.Id != SkillId::Rate || Data().IsCheckDone(CheckId::SkillChose))
        return;
    // Marked as soon as the card is shown, whether or not the player picks it, so the highlight is
    // started once.
    Data().SetCheckDone(CheckId::SkillChose);
    Tweens::Scale(card.Object(), HighlightScale, HighlightTime)
        .SetEase(Ease::OutSine)
        .SetLoops(Tween::Endless, LoopType::Yoyo)
        .SetUnscaled()
        .SetId(this);
}

void LevelUpMenu::InitReshuffleButtons(int shuffleIndex, bool isAds) {
    const StaticData& settings = Data().StaticData();
    // Kept in a field, so that OnPayReshuffle charges the price on display.
    _reshuffleCost = settings.ReshuffleCost(shuffleIndex);
    _reshuffleCostText->SetText(std::to_string(_reshuffleCost));

    // A video pays for the first reshuffle alone, while gems work up to the configured maximum.
    // Both buttons can be on at once for the first one.
    const bool isForVideo = IsCanReshuffle() && shuffleIndex == 0 && Ads::AdsManager::IsRewardedReady();
    const bool isForGems = IsCanReshuffle() && shuffleIndex < settings.MaxReshuffleCount() &&
                           Data().ResourceDataManager().HC() >= _reshuffleCost;
    _reshuffleButtonAds->Object().SetActive(isForVideo && !isAds);
    _reshuffleButtonPay->Object().SetActive(isForGems && !isAds);
    _topResourceBar->SetActive(isForGems);
}

void LevelUpMenu::OnPayReshuffle() {
    ResourceDataManager& wallet = Data().ResourceDataManager();
    // The balance may have changed since the button was set up, so it is checked again before
    // paying.
    if (wallet.HC() < _reshuffleCost)
        return Feedback::Refused();
    wallet.AddHC(-_reshuffleCost, "");
    Reshuffle();
}

void LevelUpMenu::Reshuffle() {
    // Counted first, so that the buttons are set up with the price and limits of the next
    // reshuffle.
    ++_shuffleCount;
    ShowSkills(SkillId::Default);
    InitReshuffleButtons(_shuffleCount, _isAds);
}

void LevelUpMenu::OnButtonClick(std::shared_ptr<Skill> skill) {
    // In a video offer the skill is held until the video has been watched; otherwise the choice
    // counts at once.
    if (_isAds)
        RequestVideo(AdsPlacementNameId::BonusSkill, {this, [this, skill] { Close(skill); }},
                     {this, &LevelUpMenu::OnNoThanks});
    else
        Close(std::move(skill));
}

void LevelUpMenu::Close(std::shared_ptr<Skill> skill) {
    HideMenu({this, [this, skill = std::move(skill)] {
                  _onClose(skill);
                  // The close action may have opened the next choice.
                  _isShowStarted = Object().IsActive();
              }});
}

} // namespace game

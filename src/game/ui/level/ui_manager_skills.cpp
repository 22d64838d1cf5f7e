/*
 * Queues a skill choice for each level gained and works through the queue in one stop of time. A
 * level-up asks for the stop; once it is granted, the menu opens for the first queued level that
 * offers something. Each pick grades its skill and opens the next owed choice, then perhaps an
 * extra one for a video, and the hold on time is released when nothing follows.
 */
#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/plugins_manager.h"
#include "game/skills/skill_manager.h"
#include "game/ui/level/day_progress.h"
#include "game/ui/level/offers/level_up_menu.h"
#include "game/ui/level/ui_manager.h"

namespace game {
namespace {

constexpr float ChoiceStopTime = 1;
constexpr int ExtraChoice = 0; ///< Stands in the queue for a run level.

SkillOffer SkillsToGrade(int gradeNum) {
    return Data().SkillManager().GetSkillsToGrade(gradeNum, Data().HeroDataManager().ActiveHero());
}

bool IsHaveSkillsToGrade(int gradeNum) {
    return !SkillsToGrade(gradeNum).empty();
}

} // namespace

void UIManager::LevelUp(const EventLevelUp& event) {
    // Queued even while a menu is pending or open: the check then refuses, and OnSkillSelected
    // finds the level later.
    _levelsToShow.push_back(event.Level);
    CheckShowLevelUpMenu(event.Level);
}

void UIManager::CheckShowLevelUpMenu(int gradeNum) {
    if (!IsCanShowMenu(gradeNum))
        return;
    _isChoicePending = true;
    const Action<> open{this, [this] {
                            _isChoicePending = false;
                            // With nothing to offer no menu opens, so no pick would come to
                            // release the hold; it is released here.
                            if (!ShowLevelUpMenu(false))
                                StartTime(TimeHold::SkillChoice);
                        }};
    StopTime(open, ChoiceStopTime, TimeHold::SkillChoice);
}

bool UIManager::IsCanShowMenu(int gradeNum) const {
    return !_levelsToShow.empty() && !_isChoicePending && !_levelUpMenu->IsShowStarted() &&
           IsHaveSkillsToGrade(gradeNum);
}

bool UIManager::ShowLevelUpMenu(bool isAds) {
    while (!_levelsToShow.empty()) {
        const int gradeNum = _levelsToShow.front();
        _levelsToShow.pop_front();
        SkillOffer offer = SkillsToGrade(gradeNum);
        // If level 5 offers nothing, the offer of 6 is tried, but the recommendation and the
        // analytics still use 5.
        if (offer.empty())
            offer = SkillsToGrade(gradeNum + 1);
        if (offer.empty())
            continue;
        _levelUpMenu->Init(std::move(offer), {this, &UIManager::OnSkillSelected},
                           Data().SkillManager().RecommendedSkill(gradeNum), isAds);
        UpdateBanner();
        Plugins().Analytics().LogLevelUp(gradeNum);
        return true;
    }
    return false;
}

void UIManager::OnSkillSelected(std::shared_ptr<Skill> skill) {
    if (_isRunOver)
        return;
    // A null skill grades nothing, yet the queue still moves on.
    if (skill) {
        Data().SkillManager().GradeSkill(skill->Id, Data().HeroDataManager().ActiveHero());
        Broadcast(EventSkillUp{.Skill = skill});
    }
    if (!_levelsToShow.empty() && IsHaveSkillsToGrade(_levelsToShow.front()))
        ShowLevelUpMenu(false);
    else if (!ShowExtraChoice())
        EndChoices();
}

bool UIManager::ShowExtraChoice() {
    const bool isDue = Time::Now() - _lastAdsSkillMenuTime > StaticData::AdsBonusSkillRate &&
                       FirstMapDay() >= StaticData::AdsBonusSkillFirstLevel;
    if (!isDue || !Ads::AdsManager::IsRewardedReady() || !IsHaveSkillsToGrade(ExtraChoice))
        return false;
    // The wait counts from the moment of the offer, whether or not the video is watched.
    _lastAdsSkillMenuTime = Time::Now();
    _levelsToShow.push_back(ExtraChoice);
    return ShowLevelUpMenu(true);
}

void UIManager::EndChoices() {
    Broadcast(EventSkillGrade{});
    Broadcast(EventGradeWindowClosed{});
    StartTime(TimeHold::SkillChoice);
}

} // namespace game

/*
 * Offers three bonus skills, one for a video or all through a separate reward button. Init makes
 * the skills and deals the cards; each way out ends in Close, which reports the answer first and
 * grants the skills through HideMenu's completion.
 */
#include "game/ui/level/offers/ads_bonus_menu.h"

#include "game/data/data_manager.h"
#include "game/foundation/events/events.h"
#include "game/skills/bonus_skills.h"
#include "game/ui/widgets/ads_reward_button.h"

namespace game {

REGISTER_CLASS(AdsBonusMenu);

namespace {

constexpr int ContractLevels = 2;
constexpr float ContractLifeShare = 0.5f;
constexpr float HealShare = 0.5f;
constexpr int FeverSeconds = 10;

std::shared_ptr<Skill> Prepared(std::shared_ptr<Skill> skill, SkillId id) {
    skill->SetManager(Data().InLevelManager())
        .SetDefaultMaxCount(1)
        .SetId(id)
        .SetHeroId(Data().HeroDataManager().ActiveHero());
    return skill;
}

void Grant(const SkillOffer& skills) {
    if (skills.empty())
        return;
    for (const std::shared_ptr<Skill>& skill : skills)
        skill->Grade();
    // Sent once after all skills are graded, so taking three bonuses still raises one pair of
    // events.
    Broadcast(EventSkillGrade{});
    Broadcast(EventGradeWindowClosed{});
}

} // namespace

void AdsBonusMenu::Bind(Fields& fields) {
    SkillCardsWindow::Bind(fields);
    FIELDS(fields, _takeAllButtonAds);
}

SkillOffer AdsBonusMenu::BonusSkills() {
    return {Prepared(std::make_shared<DevilContract>(ContractLevels, ContractLifeShare), SkillId::DevilContract),
            Prepared(std::make_shared<HealSkill>(HealShare), SkillId::Heal),
            Prepared(std::make_shared<FiverBonusSkill>(FeverSeconds), SkillId::FiverBonus)};
}

void AdsBonusMenu::Init(Action<bool> callback) {
    _callback = std::move(callback);
    _availableSkills = BonusSkills();
    DealCards(_availableSkills, true, SkillId::Default);
    ShowMenu();
    _isOpen = true;
}

void AdsBonusMenu::OnEnable() {
    SkillCardsWindow::OnEnable();
    Listen(_takeAllButtonAds->OnRewarded, &AdsBonusMenu::OnTakeAllSkills);
}

void AdsBonusMenu::OnButtonClick(std::shared_ptr<Skill> skill) {
    // The captured pointer keeps the chosen skill alive while the video plays.
    RequestVideo(AdsPlacementNameId::InLevelLootBox, {this, [this, skill] { Close({skill}); }},
                 {this, &AdsBonusMenu::OnNoThanks});
}

void AdsBonusMenu::Close(SkillOffer taken) {
    _isOpen = false;
    // The answer must be read before the next statement moves the list away.
    _callback(!taken.empty());
    // The action owns its list, so Grant doesn't depend on the window's own copy. An empty list
    // grants nothing and raises no event.
    HideMenu({this, [taken = std::move(taken)] { Grant(taken); }});
}

} // namespace game

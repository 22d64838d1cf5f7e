/*
 * Fills the small icons for skills, parameters and skill places. Skill and parameter icons show
 * what their owner last passed to Set, though a parameter's name also follows a language change by
 * itself. SkillsLimitationMenu reads the run's skills when it is enabled and does not follow later
 * changes.
 */
#include "game/ui/level/pause/pause_icons.h"

#include "engine/render/sprite.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/events/events.h"
#include "game/skills/skill_manager.h"
#include "game/ui/widgets/event_widgets.h"

namespace game {

REGISTER_CLASS(PauseSkillIcon);
REGISTER_CLASS(PauseParameterIcon);
REGISTER_CLASS(SkillLimitationIcon);
REGISTER_CLASS(SkillsLimitationMenu);

void PauseSkillIcon::Bind(Fields& fields) {
    FIELDS(fields, _image, _text);
}

void PauseSkillIcon::Set(SkillId skillId, int upgradeCount) {
    _image->SetSprite(Visuals().Icon(skillId));
    _text->SetText(std::to_string(upgradeCount));
    const SkillTable skills = SkillManager::SkillsArray(Data(), true, Data().HeroDataManager().ActiveHero());
    const std::shared_ptr<Skill> skill = skills.ValueOr(skillId);
    // A skill absent from the active hero's table leaves the description empty, and a press then
    // shows no hint; the icon and the number are set all the same.
    _description = skill ? skill->GetDescription(skillId, upgradeCount) : "";
}

void PauseSkillIcon::OnPointerDown(const PointerEvent&) {
    if (!_description.empty())
        Broadcast(EventShowHint{
            .IsShow = true, .Text = _description, .Duration = HintShower::HoldDuration, .Position = Position()});
}

void PauseSkillIcon::OnPointerUp(const PointerEvent&) {
    Broadcast(EventShowHint{.IsShow = false});
}

void PauseParameterIcon::Bind(Fields& fields) {
    FIELDS(fields, _nameText, _valueText, _image);
}

// The id and the flag have to be set before Show, because RefreshName picks the name by them, now
// and at a later language change. The other id keeps its old value, which the flag leaves unread.
void PauseParameterIcon::Set(GunParameterId id, int value) {
    _gunParameterId = id;
    _isGun = true;
    Show(Visuals().Icon(id), value);
}

void PauseParameterIcon::Set(PlayerParameterId id, int value) {
    _playerParameterId = id;
    _isGun = false;
    Show(Visuals().Icon(id), value);
}

void PauseParameterIcon::OnEnable() {
    Listen(LocalizationManager::LocalizationChanged(), &PauseParameterIcon::RefreshName);
}

void PauseParameterIcon::Show(Asset<Sprite> icon, int value) {
    _image->SetSprite(std::move(icon));
    _valueText->SetText(std::to_string(value));
    RefreshName();
}

void PauseParameterIcon::RefreshName() {
    _nameText->SetText(_isGun ? LocalizedName(_gunParameterId) : LocalizedName(_playerParameterId));
}

void SkillLimitationIcon::Bind(Fields& fields) {
    FIELDS(fields, _pauseSkillIcon);
}

void SkillsLimitationMenu::Bind(Fields& fields) {
    FIELDS(fields, _skillIcons);
}

void SkillsLimitationMenu::OnEnable() {
    if (!SkillManager::IsSkillLimitationEnabled())
        return Object().SetActive(false);
    const SkillManager& manager = Data().SkillManager();
    const std::vector<SkillId> taken(manager.SkillsLimits().begin(), manager.SkillsLimits().end());
    for (int i = 0; i < std::ssize(_skillIcons); ++i) {
        SkillLimitationIcon& slot = *_skillIcons[i];
        // Say the limit is 4 and two skills are taken: places 0 to 3 are visible, 0 and 1 hold a
        // skill, 2 and 3 stand empty, and further places are hidden.
        slot.Object().SetActive(i < StaticData::SkillsLimit);
        slot.SetEnabled(i < std::ssize(taken));
        if (i < std::ssize(taken))
            slot.SkillIcon().Set(taken[i], manager.GetSkill(taken[i])->Level);
    }
}

} // namespace game

/*
 * Fills a card with the skill on offer and animates it. SetData writes everything for the grade
 * after the present one and hides the recommended mark, so SetRecommended has to come after it.
 * The blinking star and the rocking mark loop without end until OnDisable kills them by the card's
 * id.
 */
#include "game/ui/level/offers/skill_button.h"

#include "engine/render/sprite.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/skills/skill.h"

namespace game {

REGISTER_CLASS(SkillButton);

namespace {

constexpr float RockAngle = 5;
constexpr float RockTime = 0.5f;

// With a count of 3 the first three objects are switched on and the rest off; a count of zero or
// less hides the whole list.
void ShowFirst(const std::vector<Ref<SceneObject>>& objects, int count) {
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(count-- > 0);
}

} // namespace

void SkillButton::Bind(Fields& fields) {
    FIELDS(fields, _text, _description, _image, _iconBack, _levelText, _stars, _starBacks, _background, _normalBack,
           _lastLevelBack, _lastLevelEffect, _recommended, _adsIconImage, _defaultAdsIcon, _isCanUseTickets);
}

void SkillButton::SetData(std::shared_ptr<Skill> skill) {
    DataButton::SetData(skill);
    _recommended->SetActive(false);

    const int offered = skill->Level + 1;
    const Color color = Visuals().ColorBySkillLevel(skill->Level);
    _text->SetText(skill->GetName());
    _text->SetColor(color);
    _description->SetText(skill->GetDescription(skill->Id, offered));
    _image->SetSprite(Visuals().Icon(skill->Id));
    if (_iconBack)
        _iconBack->SetColor(color);
    _levelText->SetText(Format("{0} {1}", Localize("Menu.Level"), offered));

    // The special look needs both the skill's own maximum and the general grade limit. A skill
    // whose maximum lies lower keeps the normal background at its last grade.
    const bool isLast = skill->IsMax(offered) && offered == Data().StaticData().GradeMaxCount();
    _lastLevelEffect->SetActive(isLast);
    _background->SetSprite(isLast ? _lastLevelBack : _normalBack);
    ShowStars(*skill);
}

void SkillButton::ShowStars(const Skill& skill) {
    ShowFirst(_stars, skill.Level + 1);
    ShowFirst(_starBacks, skill.MaxCount());
    // At level 2, stars 0 to 2 are lit and star 2, the one on offer, blinks. A level without an
    // entry in both lists gets no blink, which keeps the index below in range.
    if (skill.Level < 0 || skill.Level >= std::min(std::ssize(_stars), std::ssize(_starBacks)))
        return;
    _lastStar = _stars[skill.Level];
    Tweens::Sequence(this)
        .AppendInterval(ShowHideDuration)
        .AppendCallback({this, [this] { _lastStar->SetActive(false); }})
        .AppendInterval(ShowHideDuration)
        .AppendCallback({this, [this] { _lastStar->SetActive(true); }})
        .SetLoops(Tween::Endless)
        .SetUnscaled()
        .SetId(this);
}

void SkillButton::SetRecommended(bool isRecommended) {
    _recommended->SetActive(isRecommended);
    if (!isRecommended)
        return;
    // Starting from the negative angle makes the yoyo swing evenly about the upright.
    _recommended->SetLocalRotation(Euler(0, 0, -RockAngle));
    Tweens::LocalRotate(_recommended, Euler(0, 0, RockAngle), RockTime)
        .SetLoops(Tween::Endless, LoopType::Yoyo)
        .SetUnscaled()
        .SetId(this);
}

void SkillButton::Ads(bool isAds) {
    if (!_adsIconImage)
        return;
    _adsIconImage->Object().SetActive(isAds);
    _adsIconImage->SetSprite(IsCanUseTickets() ? Visuals().Icon(CurrencyId::Tickets) : _defaultAdsIcon);
}

bool SkillButton::IsCanUseTickets() const {
    return _isCanUseTickets && Data().ResourceDataManager().AdsCoins() > 0;
}

} // namespace game

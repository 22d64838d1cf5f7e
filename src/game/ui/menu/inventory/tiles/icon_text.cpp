/*
 * Puts the icon of an id next to a text, and builds on that a tile with a level and a bar of
 * parts. The Set overloads all reach Show, which writes the sprite, the text and the caption if
 * there is one. The description is the state they share: Show copies it into the caption, and a
 * press broadcasts it as a hint.
 */
#include "game/ui/menu/inventory/tiles/icon_text.h"

#include "engine/render/sprite.h"
#include "engine/ui/slider.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/ui/widgets/event_widgets.h"

namespace game {

REGISTER_CLASS(IconText);
REGISTER_CLASS(LevelUpSlider);

void IconText::Bind(Fields& fields) {
    FIELDS(fields, _text, _image, _caption, _description);
}

void IconText::OnPointerDown(const PointerEvent&) {
    if (!_description.empty())
        Broadcast(EventShowHint{
            .IsShow = true, .Text = _description, .Duration = HintShower::HoldDuration, .Position = Position()});
}

// Makes the same test as the press, so a tile with no description does not hide a hint it never
// showed.
void IconText::OnPointerUp(const PointerEvent&) {
    if (!_description.empty())
        Broadcast(EventShowHint{.IsShow = false});
}

void IconText::Set(GunGradeId id, std::string_view text) {
    Show(Visuals().Icon(id), text);
}

void IconText::Set(HeroItemId id, std::string_view text) {
    Show(Visuals().Icon(id), text);
}

void IconText::Set(GunId id, std::string_view text) {
    Show(Visuals().Icon(id), text);
}

void IconText::Set(SkillId id, std::string_view text) {
    Show(Visuals().Icon(id), text);
}

void IconText::Set(GunParameterId id, std::string_view text) {
    // Must come before Show, which copies the description into the caption; afterwards, the
    // caption would keep the previous name.
    _description = LocalizedName(id);
    Show(Visuals().Icon(id), text);
}

void IconText::Set(PlayerParameterId id, std::string_view text) {
    _description = LocalizedName(id);
    Show(Visuals().Icon(id), text);
}

void IconText::Set(SkillId id, std::string_view text, std::string help) {
    Set(id, text);
    _description = std::move(help);
}

void IconText::Show(Asset<Sprite> icon, std::string_view text) {
    _image->SetSprite(std::move(icon));
    _text->SetText(text);
    if (_caption)
        _caption->SetText(_description);
}

void LevelUpSlider::Bind(Fields& fields) {
    FIELDS(fields, _slider, _levelUpIcon, _text, _enoughColor, _notEnoughColor);
}

// With 10 parts needed, 7 parts read "7/10" in _notEnoughColor without the arrow. 12 parts read
// "12/10" in _enoughColor, and the arrow then depends on SC() covering GradeCost.
void LevelUpSlider::Set(const LevelUpAble& save) {
    const int need = Data().StaticData().PartsToLevelUp(save.Level);
    const bool isEnoughParts = save.Parts >= need;
    _slider->SetMaxValue(static_cast<float>(need));
    _slider->SetValue(static_cast<float>(save.Parts));
    _levelUpIcon->SetActive(isEnoughParts && Data().ResourceDataManager().SC() >= Data().StaticData().GradeCost(save));
    _text->SetText(Format("{0}/{1}", save.Parts, need));
    _text->SetColor(isEnoughParts ? _enoughColor : _notEnoughColor);
}

void EquipmentTile::Bind(Fields& fields) {
    // This override replaces the base one, so without this call the icon and text that Show writes
    // to would stay unbound.
    IconText::Bind(fields);
    FIELDS(fields, _rarityBackImage, _levelUpSlider);
}

std::string EquipmentTile::LevelText(const LevelUpAble& save) {
    return Localize("Menu.LevelShort", EnumExtensions::ToInt(save.Level));
}

void EquipmentTile::ShowProgress(const LevelUpAble& save, Asset<Sprite> rarityBack) {
    _rarityBackImage->SetSprite(std::move(rarityBack));
    _levelUpSlider->Set(save);
}

} // namespace game

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "game/foundation/prelude.h"

namespace engine {
class Slider;
}

namespace game {

struct LevelUpAble;

/// The catalogue's icon of an id beside a text: the base of every equipment tile, and a row of the information popups.
/// One that has a description shows it as a hint for as long as it is held.
class IconText : public Component, public PressHandler {
public:
    void Bind(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// These leave the description as it was.
    virtual void Set(GunGradeId id, std::string_view text);
    virtual void Set(HeroItemId id, std::string_view text);
    virtual void Set(GunId id, std::string_view text);
    void Set(SkillId id, std::string_view text);

    /// A parameter is described by its name.
    void Set(GunParameterId id, std::string_view text);
    void Set(PlayerParameterId id, std::string_view text);
    void Set(SkillId id, std::string_view text, std::string help);

private:
    void Show(Asset<Sprite> icon, std::string_view text);

    Ref<Label> _text;
    Ref<Image> _image;
    Ref<Label> _caption; ///< Optional; it names a parameter.
    std::string _description;
};

/// A tile's bar of parts, with an arrow when the next level can be paid for.
class LevelUpSlider final : public Component {
public:
    void Bind(Fields& fields) override;

    void Set(const LevelUpAble& save);

private:
    Ref<Slider> _slider;
    Ref<SceneObject> _levelUpIcon;
    Ref<Label> _text;
    Color _enoughColor{1, 1, 1, 1}; ///< Of the text, by the parts alone.
    Color _notEnoughColor{1, 1, 1, 1};
};

/// What the tiles of guns, attachments and hero items share: a level, a ground by rarity and a bar of parts.
class EquipmentTile : public IconText {
public:
    void Bind(Fields& fields) override;

protected:
    static std::string LevelText(const LevelUpAble& save);
    void ShowProgress(const LevelUpAble& save, Asset<Sprite> rarityBack);

private:
    Ref<Image> _rarityBackImage;
    Ref<LevelUpSlider> _levelUpSlider;
};

} // namespace game

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "game/foundation/prelude.h"

namespace game {

/// A skill that the hero has, with its grade. Holding it shows what it does.
class PauseSkillIcon final : public Component, public PressHandler {
public:
    void Bind(Fields& fields) override;

    void Set(SkillId skillId, int upgradeCount);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Ref<Image> _image;
    Ref<Label> _text;
    std::string _description;
};

/// A parameter of the hero or the gun, in the unit that it is stored in.
class PauseParameterIcon final : public Component {
public:
    void Bind(Fields& fields) override;

    void Set(GunParameterId id, int value);
    void Set(PlayerParameterId id, int value);

private:
    void OnEnable() override;
    void Show(Asset<Sprite> icon, int value);
    void RefreshName();

    Ref<Label> _nameText;
    Ref<Label> _valueText;
    Ref<Image> _image;
    GunParameterId _gunParameterId{};
    PlayerParameterId _playerParameterId{};
    bool _isGun = false;
};

/// A place for one of the run's skills.
class SkillLimitationIcon final : public Component {
public:
    void Bind(Fields& fields) override;

    PauseSkillIcon& SkillIcon() const { return *_pauseSkillIcon; }
    /// Whether it holds a skill. `Component::SetEnabled` is the component's own switch.
    void SetEnabled(bool isFilled) { _pauseSkillIcon->Object().SetActive(isFilled); }

private:
    Ref<PauseSkillIcon> _pauseSkillIcon;
};

/// Shows how many different skills a run may have, and which of the places are taken.
class SkillsLimitationMenu final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    std::vector<Ref<SkillLimitationIcon>> _skillIcons;
};

} // namespace game

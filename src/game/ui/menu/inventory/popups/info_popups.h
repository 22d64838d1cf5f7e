#pragma once

#include "game/ui/menu/inventory/popups/info_popup.h"

namespace engine {
class Fitter;
} // namespace engine

namespace game {

class GunGradeIcon;
class GunGradeParametersContainer;
class GunGradesContainer;
class GunGradeSkillsContainer;
class GunGradeSlotsContainer;
class GunGradeSpecialSkillsContainer;
class GunIcon;
class GunParametersContainer;
class GunSkillsContainer;
class GunSpecialSkillsContainer;
class HeroItemIcon;
class HeroItemParametersContainer;
class HeroItemSkillsContainer;
class HeroItemSpecialSkillsContainer;

/// All about a gun, with its attachment slots. One that the player does not own can be tried out at its top level.
class PopupWeaponInfo final : public InfoPopup {
public:
    PopupWeaponInfo() : InfoPopup(CheckId::GradeGun) {}

    void Bind(Fields& fields) override;

    /// Of an owned gun it shows the player's own record, whichever is passed.
    void Set(std::shared_ptr<GunSave> gun, bool addGunAsLast);

private:
    void OnEnable() override;
    void OnDataUpdate() override { Set(_gunSave, _isInEnd); }
    void ShowPreview(Level level) override;
    void Equip() override;
    void AddParts(int count) override;
    void LevelUp() override;
    void OnLevelledUp() override;

    void OnRemoveTap();
    void OnTryTap();
    void ShowTutorial();
    void FinishEquipLesson(bool isFirstGun);
    void ShowCloseHelp();
    void OnHelpCloseTap();

    Ref<Label> _gunName;
    Ref<GunIcon> _gunIcon;
    Ref<GunGradeSlotsContainer> _gunGradeSlotsContainer;
    Ref<GunParametersContainer> _gunParametersContainer;
    Ref<SceneObject> _skillsTitle;
    Ref<GunSkillsContainer> gunSkillsContainer;
    Ref<SceneObject> _specialSkillsTitle;
    Ref<GunSpecialSkillsContainer> _gunSpecialSkillsContainer;
    Ref<SceneObject> _gunGradesTitle;
    Ref<GunGradesContainer> _gunGradesContainer;
    Ref<Button> _removeButton;
    Ref<Button> _tryButton;
    Ref<Fitter> _contentSizeFitter;

    std::shared_ptr<GunSave> _gunSave;
    bool _isInEnd = false; ///< Equipping puts the gun last among the carried ones, not in hand.
};

/// All about a hero item. Levelling it up also puts it on.
class PopupItemInfo final : public InfoPopup {
public:
    PopupItemInfo() : InfoPopup(CheckId::GradeItem) {}

    void Bind(Fields& fields) override;

    void Set(std::shared_ptr<HeroItemSave> save);

private:
    void OnEnable() override;
    void OnDataUpdate() override { Set(_save); }
    void ShowPreview(Level level) override;
    void Equip() override;
    void AddParts(int count) override;
    void LevelUp() override;

    void OnUnEquipTap();
    void FinishEquipLesson();
    void ShowCloseHelp();

    Ref<Label> _name;
    Ref<HeroItemIcon> _heroItemIcon;
    Ref<HeroItemParametersContainer> _parametersContainer;
    Ref<SceneObject> _spellsTitle;
    Ref<HeroItemSpecialSkillsContainer> _spellsContainer;
    Ref<SceneObject> _skillsTitle;
    Ref<HeroItemSkillsContainer> _skillsContainer;
    Ref<Button> _unEquipButton;

    std::shared_ptr<HeroItemSave> _save;
};

/// All about an attachment, which it installs on one gun or takes off it.
class PopupGunGradeInfo final : public InfoPopup {
public:
    PopupGunGradeInfo() : InfoPopup(CheckId::GradeGradeItem) {}

    void Bind(Fields& fields) override;

    void Set(std::shared_ptr<GunGradeSave> gradeSave, std::shared_ptr<GunSave> gunSave);

private:
    void OnEnable() override;
    void OnDataUpdate() override { Set(_gradeSave, _gunSave); }
    void ShowPreview(Level level) override;
    void Equip() override;
    void AddParts(int count) override;
    void LevelUp() override;

    void OnUnEquipTap();
    void FinishEquipLesson();

    Ref<Label> _name;
    Ref<GunGradeIcon> _gunGradeIcon;
    Ref<GunGradeParametersContainer> _parametersContainer;
    Ref<SceneObject> _specialSkillsTitle;
    Ref<GunGradeSpecialSkillsContainer> _specialSkillsContainer;
    Ref<SceneObject> _skillsTitle;
    Ref<GunGradeSkillsContainer> _skillsContainer;
    Ref<Button> _unEquipButton;

    std::shared_ptr<GunGradeSave> _gradeSave;
    std::shared_ptr<GunSave> _gunSave;
};

} // namespace game

#pragma once

#include "engine/ui/button.h"
#include "game/data/record/save_records.h"
#include "game/ui/menu/inventory/tiles/icon_text.h"

// A view only displays. An icon adds a tap, and points the tutorial at itself whenever it is set while its lesson is
// due. The `Select` ones are the tiles of the pickers.
namespace game {

/// Displays a gun.
class GunViewIcon : public EquipmentTile {
public:
    using IconText::Set;
    virtual void Set(std::shared_ptr<game::GunSave> save);

protected:
    std::shared_ptr<game::GunSave> GunSave;
};

/// A gun that opens its information.
class GunIcon final : public GunViewIcon {
public:
    void Bind(Fields& fields) override;

    using IconText::Set;
    void Set(std::shared_ptr<game::GunSave> save) override;

private:
    void OnEnable() override;
    void OnIconTap();

    Ref<Button> _button;
    bool _isCanTap = true;
};

/// A gun that a tap chooses.
class SelectWeaponIcon final : public GunViewIcon {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<Button> _button;
    Ref<Button> _infoButton;
};

/// Displays an attachment, with a marker when it is on no carried gun and one of them has room for it.
class GunGradeView : public EquipmentTile {
public:
    void Bind(Fields& fields) override;

    using IconText::Set;
    virtual void Set(std::shared_ptr<GunGradeSave> gradeSave, std::shared_ptr<game::GunSave> gunSave);
    bool IsCanEquip() const { return _emptySlotIndicator->IsActive(); }

protected:
    void ShowInfo();

    std::shared_ptr<GunGradeSave> GradeSave;
    std::shared_ptr<game::GunSave> GunSave; ///< The gun that it is shown for.

private:
    Ref<SceneObject> _emptySlotIndicator;
};

/// An attachment that opens its information.
class GunGradeIcon final : public GunGradeView {
public:
    void Bind(Fields& fields) override;

    using IconText::Set;
    void Set(std::shared_ptr<GunGradeSave> gradeSave, std::shared_ptr<game::GunSave> gunSave) override;

private:
    void OnEnable() override;

    Ref<Button> _button;
    bool _isCanTap = true;
};

/// An attachment that a tap chooses.
class SelectGunGradeIcon final : public GunGradeView {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<Button> _button; ///< None where the whole tile is `_infoButton`.
    Ref<Button> _infoButton;
};

/// Displays a hero item, with a marker while its slot is free.
class HeroItemView : public EquipmentTile {
public:
    void Bind(Fields& fields) override;

    using IconText::Set;
    virtual void Set(std::shared_ptr<HeroItemSave> save);
    bool IsCanEquip() const { return _emptySlotIndicator->IsActive(); }

protected:
    std::shared_ptr<HeroItemSave> Save;

private:
    Ref<SceneObject> _emptySlotIndicator;
};

/// A hero item that opens its information.
class HeroItemIcon : public HeroItemView {
public:
    void Bind(Fields& fields) override;

    using IconText::Set;
    void Set(std::shared_ptr<HeroItemSave> save) override;

protected:
    void OnEnable() override;
    virtual void OnIconTap() { ShowInfo(); }
    void ShowInfo();

private:
    Ref<Button> _button;
    bool _isCanTap = true; ///< Only keeps the tutorial away: a tile that has a button answers it regardless.
};

/// A hero item that a tap puts on.
class SelectHeroItemIcon final : public HeroItemIcon {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnIconTap() override;

    Ref<Button> _infoButton;
};

} // namespace game

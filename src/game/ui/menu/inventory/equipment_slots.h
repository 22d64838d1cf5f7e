#pragma once

#include "game/foundation/components/initialization_waiter.h"
#include "game/foundation/lazy_pool.h"
#include "game/ui/menu/inventory/tiles/equipment_tiles.h"

namespace game {

/// One of a gun's places for an attachment. A tap asks for the attachments that fit it.
class GunGradeSlotIcon final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Shows what the gun has installed there.
    void Set(GunGradeSlotId slotId, std::shared_ptr<GunSave> gunSave);
    /// `None` shows the slot empty.
    void Set(GunGradeId id);
    GunGradeSlotId SlotId() const { return _gunGradeSlotId; }
    void OnEmptyIconTap();

private:
    void OnEnable() override { Listen(_emptyButton->Clicked, &GunGradeSlotIcon::OnEmptyIconTap); }

    Ref<Image> _slotImage;
    Ref<Button> _emptyButton;
    Ref<SceneObject> _installMark; ///< Shown on an empty slot that something can go into.
    Ref<GunGradeIcon> _gunGradeIcon;
    std::shared_ptr<GunSave> _gunSave;
    GunGradeSlotId _gunGradeSlotId = GunGradeSlotId::Any;
};

/// Lays out a gun's attachment slots as its own children.
class GunGradeSlotsContainer final : public LazyPool {
public:
    void Bind(Fields& fields) override;

    void Set(const std::shared_ptr<GunSave>& gunSave);
    static Ref<GunGradeSlotIcon> BySlotId(const std::vector<Ref<GunGradeSlotIcon>>& icons, GunGradeSlotId slotId);

private:
    Template<GunGradeSlotIcon> _gunGradeSlot;
};

/// The gun in hand, beside the hero. A tap opens the carried guns.
class HeroGunSlot final : public QuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    void UpdateView();
    void SetSlotData(std::shared_ptr<GunSave> save);
    void ShowGunMenu();

private:
    void OnEnable() override;
    void Disabled() override { StopListening(); }

    Ref<GunIcon> _gunIcon;
    Ref<Button> _button;
    std::shared_ptr<GunSave> _save;
};

/// What the hero wears in one slot. While it is empty, a tap asks for the items that fit.
class HeroItemSlot final : public QuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    void UpdateView();
    /// Null shows the slot empty.
    void SetSlotData(std::shared_ptr<HeroItemSave> save);
    void ShowItemMenu();
    void ShowItemsList();

private:
    void OnEnable() override;
    void Disabled() override { StopListening(); }

    Ref<Image> _emptyImage;
    HeroItemSlotId _slotId = HeroItemSlotId::Any;
    Ref<Button> _emptyButton;
    Ref<HeroItemIcon> _heroItemIcon;
    std::shared_ptr<HeroItemSave> _save;
};

} // namespace game

#pragma once

#include "game/foundation/components/initialization_waiter.h"
#include "game/foundation/lazy_pool.h"
#include "game/ui/menu/inventory/tiles/equipment_tiles.h"

// A list's `_emptyNote` is optional, and shown while it has no tile.
namespace game {

/// Lists the owned guns, the newest first, and follows their changes.
class GunIconsContainer final : public LazyPoolDisableChecker {
public:
    void Bind(Fields& fields) override;

    void UpdateView();

private:
    void OnEnable() override;
    void Disabled() override { StopListening(); }

    Template<GunViewIcon> _tile;
    Ref<Element> _container;
    Ref<SceneObject> _emptyNote;
    bool _isRemoveEquippedItems = false;
};

/// Lists the owned hero items of one slot, or of all, and follows their changes.
class HeroItemIconsContainer final : public LazyPoolDisableChecker {
public:
    void Bind(Fields& fields) override;

    /// It shows at the next enabling or change.
    void Set(HeroItemSlotId slotId) { _slotId = slotId; }
    void UpdateView();

private:
    void OnEnable() override;
    void Disabled() override { StopListening(); }

    Template<HeroItemView> _tile;
    Ref<Element> _container;
    Ref<SceneObject> _emptyNote;
    Ref<SceneObject> _alertIcon; ///< Optional; shown when a listed item has a free slot.
    HeroItemSlotId _slotId = HeroItemSlotId::Any;
};

/// Lists the owned attachments of one slot, or of all. Its popup, or a `GunGradesUpdater`, keeps it up to date.
class GunGradesContainer final : public LazyPool {
public:
    void Bind(Fields& fields) override;

    /// Both answer whether anything is listed. No gun means the one in hand.
    bool Set(std::shared_ptr<GunSave> gunSave, GunGradeSlotId slotId);
    bool UpdateView();

private:
    void OnEnable() override;

    Template<GunGradeView> _tile;
    Ref<SceneObject> _gunGradeIconsContainer;
    Ref<SceneObject> _emptyNote;
    Ref<SceneObject> _alertIcon; ///< Optional; shown when a listed attachment can be installed.
    std::shared_ptr<GunSave> _gunSave;
    GunGradeSlotId _slotId = GunGradeSlotId::Any;
};

/// Makes the `GunGradesContainer` beside it follow the changes of guns and attachments.
class GunGradesUpdater final : public QuitMonoChecker {
private:
    void OnWake() override { _gunGradesContainer = GetComponent<GunGradesContainer>(); }
    void OnEnable() override;
    void Disabled() override { StopListening(); }
    void OnDataChanged();

    Ref<GunGradesContainer> _gunGradesContainer;
};

} // namespace game

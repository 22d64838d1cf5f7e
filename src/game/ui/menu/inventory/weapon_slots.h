#pragma once

#include "game/foundation/components/initialization_waiter.h"
#include "game/ui/menu/inventory/tiles/equipment_tiles.h"

namespace game {

/// The picture of a carried gun. It follows a finger that drags it, and goes back when it is let go.
class WeaponIcon final : public Component, public DragHandler {
public:
    void Bind(Fields& fields) override;

    void Init(std::shared_ptr<GunSave> save);
    game::GunId GunId() const { return _gunId; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    game::GunId _gunId = game::GunId::None;
    Ref<GunViewIcon> _gunViewIcon;
    Ref<Image> _image;
    std::optional<FingerId> _finger;
    Ref<SceneObject> _currentParent; ///< Where the icon was when the drag began.
    Vector3 _startPosition;          ///< In screen pixels.
};

/// One place in the list of carried guns. A carried gun that is dropped on it changes places with its own.
class WeaponSlot final : public Component, public DropHandler {
public:
    void Bind(Fields& fields) override;

    /// Gives each carried gun a slot, hides the other slots, and shows the button while another gun could be added.
    static void ShowCarriedGuns(const std::vector<Ref<WeaponSlot>>& slots, Button& addButton);
    void Init(int index, GunId gunId, bool isLastOne);

    void OnDrop(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnRemoveTap();
    void OnInfoTap();

    Ref<Button> _removeButton;
    Ref<Button> _infoButton;
    Ref<WeaponIcon> _weaponIcon;
    bool _isRemoveEnabled = true;
    int _index = 0;
    GunId _gunId = GunId::None;
};

/// The Inventory screen's row of carried guns. It takes in the gun that is chosen in the picker.
class WeaponSlotsController final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;
    void InitSlots();

    std::vector<Ref<WeaponSlot>> _weaponSlots;
    Ref<Button> _addButton;
};

} // namespace game

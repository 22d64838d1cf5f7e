#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/foundation/components/initialization_waiter.h"
#include "game/foundation/events/interface_events.h"

namespace game {

class GunGradesContainer;
class HeroItemIconsContainer;
class WeaponSlot;

/// The gun picker. Any change of the guns closes it, so a choice does.
class PopupGunsToSelectList final : public QuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    void Show() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }

private:
    void OnEnable() override;
    void Disabled() override { StopListening(); }

    Ref<Button> _closeButton;
};

/// The carried guns in their slots. It takes in the gun that is chosen in the picker.
class PopupSelectWeaponSlot final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

    void InitSlots();
    void HideSelectList() { _popupGunsToSelectList->Close(); }
    void OnClose() { Object().SetActive(false); }

private:
    void Enabled() override;
    void OnAddTap() { Broadcast(EventShowGunsToSelectList{}); }
    void OnGunSelected(const EventGunSelected& event);

    Ref<Button> _closeButton;
    Ref<Button> _overlayButton;
    std::vector<Ref<WeaponSlot>> _weaponSlots;
    Ref<Button> _addButton;
    Ref<PopupGunsToSelectList> _popupGunsToSelectList;
};

/// The owned hero items of one slot. Any change of the items closes it, so putting one on does.
class PopupItemsList final : public QuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    /// Before it is shown.
    void Set(HeroItemSlotId slotId);
    void Close() { Object().SetActive(false); }

private:
    void OnEnable() override;
    void Disabled() override { StopListening(); }

    Ref<Image> _slotImage;
    Ref<Button> _closeButton;
    Ref<HeroItemIconsContainer> _heroItemIconsContainer;
};

/// The owned attachments that fit one slot of a gun. It installs the one that is chosen.
class PopupGunGradesList final : public QuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    void Set(std::shared_ptr<GunSave> gunSave, GunGradeSlotId slotId);
    void Close() { Object().SetActive(false); }

private:
    void OnEnable() override;
    void Disabled() override { StopListening(); }
    void OnDataUpdate() { Set(_gunSave, _gunGradeSlotId); }
    /// An attachment's own popup is opening above.
    void OnShowGunItemInfo(const EventShowGunItemInfo& /*event*/) { Close(); }
    void OnGunGradeSelected(const EventGunGradeSelected& event);

    Ref<Button> _closeButton;
    Ref<GunGradesContainer> _gunGradesContainer;
    std::shared_ptr<GunSave> _gunSave;
    GunGradeSlotId _gunGradeSlotId = GunGradeSlotId::Any;
};

} // namespace game

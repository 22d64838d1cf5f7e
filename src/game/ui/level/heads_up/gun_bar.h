#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/components/initialization_waiter.h"
#include "game/ui/widgets/floating_joystick.h"
#include "game/ui/widgets/switch_objects.h"

// The displays of the active hero's guns.
namespace game {

struct EventPlayerFireBullet;
struct EventPlayerReload;

/// The rounds left in the gun in hand, and the wait while all guns reload.
class AmmoCounter final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnReload(const EventPlayerReload& event);
    void ShowFull();
    void HideReloading();

    Ref<Label> _text;
    Ref<Image> _filler;
    Ref<SceneObject> _reloadingShower; ///< Optional.
    Ref<Image> _reloadingShowerFiller;
};

/// One carried gun. A touch takes it in hand, and goes on to the stick, so that one finger can switch and steer.
class SelectGunIcon final : public Component, public PressHandler, public DragHandler {
public:
    void Bind(Fields& fields) override;

    void Init(game::GunId gunId, game::GunId gunInHand, Action<game::GunId> onSelected, Ref<SceneObject> joystick);
    game::GunId GunId() const { return _gunId; }
    bool IsSelected() const { return _selectedIcon->IsActive(); }
    /// Shows or hides the mark of the gun in hand.
    void SetActive(bool isSelected) { _selectedIcon->SetActive(isSelected); }
    void SetAmmo(int ammo, int maxAmmo);

    void OnStartLevel();
    void OnFireBullet(const EventPlayerFireBullet& event);
    void OnReloading(const EventPlayerReload& event);
    void OnReloadingFinished();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { _joystick->OnDrag(event); }
    void OnPointerUp(const PointerEvent& event) override { _joystick->OnPointerUp(event); }
    bool DragsAtOnce() const override { return true; }

private:
    Routine CountDown(float duration);

    Ref<Image> _image;
    Ref<Image> _ammoProgressImage;
    Ref<Label> _ammoText;
    Ref<Image> _progressImage;
    Ref<Label> _progressText;
    Ref<SceneObject> _selectedIcon;
    Ref<SwitchObjects> _reloadingSwitch; ///< On while the gun reloads.
    Action<game::GunId> _onSelected;
    game::GunId _gunId{};
    Ref<FloatingJoystick> _joystick;
};

/// The row of carried guns, for a hero with more than one.
class SelectGunMenu final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;
    void Started() override { CreateIcons(); }
    void CreateIcons();
    /// Empty for another hero's gun.
    Ref<SelectGunIcon> IconOf(HeroId hero, GunId gun) const;

    std::vector<Ref<SelectGunIcon>> _gunIcons;
    Ref<SceneObject> _joystickGO;
    OrderedMap<GunId, Ref<SelectGunIcon>> _iconsDict;
};

} // namespace game

/*
 * Shows the ammunition of the active hero's guns, driven by the events for level start, shots and
 * reloads. The single counter refills to the maximum of the gun in hand, while the menu holds one
 * icon for each gun and passes an event to the icon of the gun that it names. Pressing an icon
 * asks the shooter for the change, and the selection mark then moves only with the gun-changed
 * event.
 */
#include "game/ui/level/heads_up/gun_bar.h"

#include "engine/render/sprite.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/events/events.h"
#include "game/hero/guns/shootable.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/player_controller.h"

namespace game {

REGISTER_CLASS(AmmoCounter);
REGISTER_CLASS(SelectGunIcon);
REGISTER_CLASS(SelectGunMenu);

namespace {

constexpr float CountdownStep = 0.1f;

HeroId ActiveHero() {
    return Data().HeroDataManager().ActiveHero();
}

// The active hero must already be among the players when this is called.
GunId GunInHand() {
    return PlayerController::Players().At(ActiveHero())->Shooter()->GunId();
}

int MaxAmmo(GunId gun) {
    return Data().InLevelManager().GetGunValue(ActiveHero(), GunParameterId::Ammo, gun);
}

// The parameter is held in whole hundredths of a second, so 150 means 1.5 seconds.
float ReloadingTime(GunId gun) {
    return FromHundredths(Data().InLevelManager().GetGunValue(ActiveHero(), GunParameterId::Reloading, gun));
}

// `maxAmmo` must not be zero. The casts keep the fraction: 7 of 20 fills 0.35, where whole numbers
// would give 0.
void ShowAmmo(Label& text, Image& fill, int ammo, int maxAmmo) {
    text.SetText(std::to_string(ammo));
    fill.SetFillAmount(static_cast<float>(ammo) / static_cast<float>(maxAmmo));
}

} // namespace

void AmmoCounter::Bind(Fields& fields) {
    FIELDS(fields, _text, _filler, _reloadingShower, _reloadingShowerFiller);
}

void AmmoCounter::OnEnable() {
    Listen(Bus<EventStartLevel>(), &AmmoCounter::ShowFull);
    Listen(Bus<EventPlayerReload>(), &AmmoCounter::OnReload);
    Listen(Bus<EventPlayerFireBullet>(),
           [this](const EventPlayerFireBullet& event) { ShowAmmo(*_text, *_filler, event.AmmoLeft, event.AmmoMax); });
    HideReloading();
}

void AmmoCounter::OnReload(const EventPlayerReload& event) {
    // The end of a reload refills the counter whatever the other flags say. A start shows the
    // reloading display only if both flags are set, and otherwise changes nothing.
    if (event.Ended) {
        ShowFull();
        HideReloading();
    } else if (event.NoMoreAmmo && event.IsAllGuns && _reloadingShower) {
        // A fill left from an earlier reload would hide the display in the middle of this one when
        // it completed.
        Tweens::Kill(_reloadingShowerFiller);
        _reloadingShower->SetActive(true);
        _reloadingShowerFiller->SetFillAmount(0);
        // Either the end of this fill or the event for the reload's end hides the display,
        // whichever comes first. Hiding it twice does no harm.
        _reloadingShowerFiller->FillTo(1, ReloadingTime(GunInHand()))
            .SetEase(Ease::Linear)
            .OnComplete({this, &AmmoCounter::HideReloading});
    }
}

void AmmoCounter::ShowFull() {
    const int maxAmmo = MaxAmmo(GunInHand());
    ShowAmmo(*_text, *_filler, maxAmmo, maxAmmo);
}

void AmmoCounter::HideReloading() {
    if (_reloadingShower)
        _reloadingShower->SetActive(false);
}

void SelectGunIcon::Bind(Fields& fields) {
    FIELDS(fields, _image, _ammoProgressImage, _ammoText, _progressImage, _progressText, _selectedIcon,
           _reloadingSwitch);
}

// This must run before a press or an event reaches the icon, as both rely on the gun, callback and
// joystick set here. The ammunition isn't filled in until the level starts.
void SelectGunIcon::Init(game::GunId gunId, game::GunId gunInHand, Action<game::GunId> onSelected,
                         Ref<SceneObject> joystick) {
    _gunId = gunId;
    _onSelected = std::move(onSelected);
    _joystick = joystick->GetComponent<FloatingJoystick>();
    _image->SetSprite(Visuals().Icon(gunId));
    SetActive(gunId == gunInHand);
    _reloadingSwitch->Set(false);
}

void SelectGunIcon::SetAmmo(int ammo, int maxAmmo) {
    ShowAmmo(*_ammoText, *_ammoProgressImage, ammo, maxAmmo);
}

void SelectGunIcon::OnStartLevel() {
    SetAmmo(MaxAmmo(_gunId), MaxAmmo(_gunId));
}

// A shot changes the figures only while this icon is the selected one, even though the menu has
// already matched the gun.
void SelectGunIcon::OnFireBullet(const EventPlayerFireBullet& event) {
    if (IsSelected())
        SetAmmo(event.AmmoLeft, event.AmmoMax);
}

void SelectGunIcon::OnReloading(const EventPlayerReload& event) {
    if (event.Ended)
        return OnReloadingFinished();
    _reloadingSwitch->Set(true);
    StartRoutine(CountDown(ReloadingTime(_gunId)));
}

void SelectGunIcon::OnReloadingFinished() {
    SetAmmo(MaxAmmo(_gunId), MaxAmmo(_gunId));
    _reloadingSwitch->Set(false);
}

// Half a second into a 2 second reload, the fill is 0.75 and the text "1"; during the last second
// it reads "0". A duration of zero never enters the loop, so nothing is divided by it. The display
// is switched off by the event for the reload's end, not here.
Routine SelectGunIcon::CountDown(float duration) {
    for (const float end = Time::Now() + duration; Time::Now() < end;) {
        const float left = end - Time::Now();
        _progressImage->SetFillAmount(left / duration);
        _progressText->SetText(std::to_string(FloorToInt(left)));
        co_await Seconds(CountdownStep);
    }
}

// The gun changes on the press, not the release, and the same press is handed to the joystick, so
// one touch can do both.
void SelectGunIcon::OnPointerDown(const PointerEvent& event) {
    _onSelected(_gunId);
    _joystick->OnPointerDown(event);
}

void SelectGunMenu::Bind(Fields& fields) {
    FIELDS(fields, _gunIcons, _joystickGO);
}

void SelectGunMenu::Enabled() {
    Listen(Bus<EventStartLevel>(), [this] {
        for (const auto& [gun, icon] : _iconsDict)
            icon->OnStartLevel();
    });
    Listen(Bus<EventPlayerFireBullet>(), [this](const EventPlayerFireBullet& event) {
        if (const Ref<SelectGunIcon> icon = IconOf(event.HeroId, event.GunId))
            icon->OnFireBullet(event);
    });
    Listen(Bus<EventPlayerReload>(), [this](const EventPlayerReload& event) {
        if (const Ref<SelectGunIcon> icon = IconOf(event.HeroId, event.GunId))
            icon->OnReloading(event);
    });
    // Every icon is set, not just the new one, so that the mark also leaves the previous gun.
    Listen(Bus<EventGunChanged>(), [this](const EventGunChanged& event) {
        if (event.HeroId == ActiveHero())
            for (const auto& [gun, icon] : _iconsDict)
                icon->SetActive(gun == event.GunId);
    });
}

void SelectGunMenu::CreateIcons() {
    // There may be more icons than guns, so all are hidden first and only those given a gun come
    // back.
    for (const Ref<SelectGunIcon>& icon : _gunIcons)
        icon->Object().SetActive(false);
    const std::vector<GunId>& guns = Data().GunDataManager().GunIds();
    // A single gun leaves nothing to choose. The dictionary then stays empty, and the handlers
    // find no icon to update.
    if (guns.size() < 2)
        return;
    const Action<GunId> takeInHand{this, [](GunId gun) { PlayerController::Instance()->Shooter()->ChangeGun(gun); }};
    for (size_t i = 0; i < guns.size(); ++i) {
        // With 5 guns and 4 icons, the first four guns work as usual and the fifth gets no icon.
        if (i == _gunIcons.size())
            return Log::Warning("Not enough icons for guns");
        // The first gun in the list is marked as the one in hand until a gun-changed event says
        // otherwise.
        _gunIcons[i]->Init(guns[i], guns.front(), takeInHand, _joystickGO);
        _gunIcons[i]->Object().SetActive(true);
        _iconsDict[guns[i]] = _gunIcons[i];
    }
}

// Answers null for another hero's event and for a gun without an icon, so callers must test the
// result.
Ref<SelectGunIcon> SelectGunMenu::IconOf(HeroId hero, GunId gun) const {
    return hero == ActiveHero() ? _iconsDict.ValueOr(gun) : nullptr;
}

} // namespace game

/*
 * Keeps one menu screen visible, with _current as the record of which. Waking hides the screens;
 * ShowStartScreen then picks the first one and announces it, and later taps and bus events go
 * through ShowScreen, which may refuse. Both paths end in SetShown and OnScreenChanged, and
 * HideHeroListener follows that event to show or hide the hero. Pairs of screen and tab are found
 * by the number of their ScreenId, so the list must hold one for each, in order.
 */
#include "game/ui/menu/screens/screen_manager.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/data/data_manager.h"
#include "game/foundation/cheats/cheat_manager.h"
#include "game/foundation/foundation.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/plugins_manager.h"
#include "game/ui/menu/refusal.h"
#include "game/ui/menu/screens/inventory_business.h"

namespace game {

REGISTER_CLASS(Screen);
REGISTER_CLASS(ScreenManager);
REGISTER_CLASS(HideHeroListener);

namespace {

/// Wins the present day without playing it.
void SkipDay() {
    const int waves = static_cast<int>(Data().LevelsDataManager().BalanceForLevel().Waves.size());
    for (int wave = 0; wave < waves; ++wave) {
        PrizeList copies;
        // GivePrizes gets clones rather than the manager's own prize objects, and empty entries
        // are skipped.
        for (const auto& prize : Data().PrizeManager().Prizes(wave, true))
            if (prize)
                copies.push_back(prize->Clone());
        Data().PrizeManager().GivePrizes(copies);
    }
    Data().LevelsDataManager().SetThisLevelDone();
    // Loading the active scene again makes the menu start afresh with the day won.
    Scenes::Load(Scenes::ActiveIndex());
}

} // namespace

void ButtonAndScreen::Bind(Fields& fields) {
    FIELDS(fields, Screen, Button);
}

void MapAndScreen::Bind(Fields& fields) {
    FIELDS(fields, MapId, ScreenId);
}

void ScreenManager::Bind(Fields& fields) {
    FIELDS(fields, _buttonAndScreens, _mapLocks, _lockedScreens, _layoutGroup);
}

void ScreenManager::OnWake() {
    for (const ButtonAndScreen& pair : _buttonAndScreens)
        pair.Screen->Enable(false);
}

void ScreenManager::Enabled() {
    for (const ScreenId id : EnumValues<ScreenId>())
        Listen(_buttonAndScreens.at(static_cast<size_t>(id)).Button->OnTap, [this, id] { ShowScreen(id); });
    Listen(Bus<EventChangeScreen>(), [this](const EventChangeScreen& event) { ShowScreen(event.ScreenId); });
    // Opening a map can unlock a tab while the menu is up, so the dimming is worked out again.
    Listen(Data().LevelsDataManager().EventDataChanged, &ScreenManager::UpdateLockedState);
    RegisterCheats();
}

void ScreenManager::Disabled() {
    CheatsTool::CheatManager::Instance().Unregister(this);
}

void ScreenManager::RegisterCheats() {
    CheatsTool::CheatManager::Instance().Register(
        this, {{"+10 Energy", {this, [] { Data().ResourceDataManager().AddEnergy(10); }}},
               {"+ 1000 Soft", {this, [] { Data().ResourceDataManager().AddSC(1000, ""); }}},
               {"+100 HC", {this, [] { Data().ResourceDataManager().AddHC(100, ""); }}},
               {"NextDay", {this, SkipDay}}});
}

Routine ScreenManager::ShowStartScreen() {
    _layoutGroup->SetEnabled(false);
    Ads::AdsManager::HideBanner();
    // Nothing of a level left behind may hold the menu's time.
    TimeManager::Reset();
    co_await NextFrame();
    _layoutGroup->SetEnabled(true);

    ChooseStartScreen();
    for (const ScreenId id : EnumValues<ScreenId>()) {
        SetShown(id, id == _current);
        // Wherever a screen was placed in the scene, it ends up at its parent's origin.
        _buttonAndScreens[static_cast<size_t>(id)].Screen->Object().SetLocalPosition(Vector::Zero);
    }
    OnScreenChanged.Raise(_current);
    Plugins().Analytics().LogMeinMenu();
    UpdateLockedState();
}

void ScreenManager::ChooseStartScreen() {
    // Later cases win: with an upgrade waiting and the survival map current, the start is
    // Survival, and a gun test leads to Shop over both. If none holds, _current stays as it was,
    // Levels by default.
    if (IsCanGradeGun())
        _current = ScreenId::Inventory;
    if (Data().LevelsDataManager().CurrentMap() == MapId::Survival)
        _current = ScreenId::Survival;
    if (Data().GunDataManager().IsGunTest()) {
        Data().GunDataManager().RemoveTestGun();
        _current = ScreenId::Shop;
    }
}

bool ScreenManager::IsCanGradeGun() const {
    using namespace InventoryBusiness;
    const GunDataManager& guns = Data().GunDataManager();
    // The list must hold at least one gun, as front() needs an element.
    const std::vector<GunId> inHand{Data().GunDataManager().GunIds().front()};
    // Before Map2 opens, an upgrade for any owned gun counts; afterwards just the first carried
    // gun does. If only the third of five guns can be upgraded, a beginner is sent for it, and a
    // later player is not unless he carries it first.
    const bool isBeginner = !Data().LevelsDataManager().IsMapOpened(MapId::Map2);
    return CanUpgradeGun(isBeginner ? Data().SaveData().Guns.Keys() : inHand) || CanUpgradeWornItem() ||
           CanUpgradeAttachmentOn(inHand) || guns.IsCanEquipGunGrade() ||
           Data().ItemsDataManager().IsCanEquipHeroItem() || HasUntriedGun();
}

void ScreenManager::ShowScreen(ScreenId id) {
    if (id == _current)
        return;
    // Asked before the map lock, so a screen that has both gets the coming-soon hint.
    if (Contains(_lockedScreens, id))
        return Refuse(id, Localize("Menu.Hint.ComingSoon"));
    if (const std::optional<MapId> map = MissingMap(id)) {
        Log::Info("mapId = {0}", *map);
        return Refuse(id, Localize("Menu.Hint.UnlockLevelFirst", LocalizedName(*map)));
    }
    SoundManager::PlaySound(SoundType::Swipe);
    // _current is changed before OnScreenChanged is raised, so it already holds the new screen
    // when listeners run.
    SetShown(std::exchange(_current, id), false);
    SetShown(id, true);
    OnScreenChanged.Raise(id);
    // SetShown has just given two tabs new sizes, so the row is laid out again at once.
    _layoutGroup->GetElement().LayOutNow();
}

void ScreenManager::SetShown(ScreenId id, bool isShown) {
    const ButtonAndScreen& pair = _buttonAndScreens.at(static_cast<size_t>(id));
    pair.Screen->Enable(isShown);
    pair.Button->Enable(!isShown);
}

void ScreenManager::Refuse(ScreenId id, std::string hint) {
    // Just above the tabs every screen has its main button, so the hint rises on to the middle of the screen shown.
    const Element& shown = Element::Of(_buttonAndScreens.at(static_cast<size_t>(_current)).Screen->Object());
    RefuseWithHint(std::move(hint), _buttonAndScreens.at(static_cast<size_t>(id)).Button->Position(),
                   shown.ScreenRect().Center().y);
}

void ScreenManager::UpdateLockedState() {
    // This dims the icon but does not stop taps; ShowScreen decides from the two lock lists. PVP
    // is dimmed whichever maps are open.
    for (const ScreenId id : EnumValues<ScreenId>())
        _buttonAndScreens[static_cast<size_t>(id)].Button->Lock(MissingMap(id) || id == ScreenId::PVP);
}

std::optional<MapId> ScreenManager::MissingMap(ScreenId id) const {
    // The first matching entry counts, and a screen without one needs no map.
    const auto lock = std::ranges::find(_mapLocks, id, &MapAndScreen::ScreenId);
    if (lock == _mapLocks.end() || Data().LevelsDataManager().IsMapOpened(lock->MapId))
        return std::nullopt;
    return lock->MapId;
}

void HideHeroListener::Bind(Fields& fields) {
    FIELDS(fields, _hero);
}

void HideHeroListener::OnWake() {
    // Hidden until the first OnScreenChanged, since the start screen may be another one.
    _hero->SetActive(false);
    _screenManager = World::Find<ScreenManager>();
    if (!_screenManager)
        throw std::runtime_error("ScreenManager not found");
}

void HideHeroListener::OnEnable() {
    if (_screenManager)
        Listen(_screenManager->OnScreenChanged, [this](ScreenId id) { _hero->SetActive(id == ScreenToShowHero); });
}

} // namespace game

/*
 * Runs the inventory's sub-tabs, where one index picks both a button and the objects shown with
 * it. Each enabling wires the buttons and starts Open, which hides everything, waits for the data,
 * picks a sub-tab and shows it. A tap goes to Switch, and _current names the chosen sub-tab.
 */
#include "game/ui/menu/screens/button_screen_manager.h"

#include "game/data/data_manager.h"
#include "game/foundation/components/initialization_waiter.h"
#include "game/ui/menu/screens/inventory_business.h"

namespace game {

REGISTER_CLASS(ButtonScreenManager);

void ButtonGo::Bind(Fields& fields) {
    FIELDS(fields, Objects, Button);
}

void ButtonScreenManager::Bind(Fields& fields) {
    FIELDS(fields, _buttonAndScreens, _layout);
}

void ButtonScreenManager::OnEnable() {
    for (int index = 0; index < std::ssize(_buttonAndScreens); ++index)
        Listen(_buttonAndScreens[index].Button->OnTap, [this, index] { Switch(index); });
    StartRoutine(Open());
}

Routine ButtonScreenManager::Open() {
    for (int index = 0; index < std::ssize(_buttonAndScreens); ++index) {
        SetShown(index, false);
        _buttonAndScreens[index].Button->Enable(false);
    }
    co_await DataReady();
    co_await NextFrame();
    ChooseSubTab();
    for (int index = 0; index < std::ssize(_buttonAndScreens); ++index)
        SetShown(index, index == _current);
    _layout->GetElement().LayOutNow();
}

void ButtonScreenManager::ChooseSubTab() {
    using namespace InventoryBusiness;
    const std::vector<GunId>& carried = Data().GunDataManager().GunIds();
    // Each reason outranks those before it.
    if (CanUpgradeWornItem())
        _current = HeroItems;
    // With an upgradable gun and an attachment to equip, _current goes to Guns and then to
    // Attachments, where it stays unless a gun is untried. When nothing applies, it keeps its
    // value from the last visit.
    if (CanUpgradeGun(carried))
        _current = Guns;
    if (Data().ItemsDataManager().IsCanEquipHeroItem())
        _current = HeroItems;
    if (CanUpgradeAttachmentOn(carried) || Data().GunDataManager().IsCanEquipGunGrade())
        _current = Attachments;
    if (HasUntriedGun())
        _current = Guns;
}

void ButtonScreenManager::Switch(int index) {
    // The old sub-tab is hidden first, so an object listed under both ends up shown.
    SetShown(std::exchange(_current, index), false);
    SetShown(index, true);
}

void ButtonScreenManager::SetShown(int index, bool isShown) {
    const ButtonGo& subTab = _buttonAndScreens.at(index);
    subTab.Button->Enable(!isShown);
    for (const Ref<SceneObject>& object : subTab.Objects)
        object->SetActive(isShown);
}

} // namespace game

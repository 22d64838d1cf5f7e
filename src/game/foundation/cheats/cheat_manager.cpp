/*
 * Gathers debug actions from their providers and shows them as buttons. Providers are kept as
 * functions that are called whenever the list is built, and a change among them rebuilds an open
 * panel. Registering works before `Setup`; showing the panel does not.
 */
#include "game/foundation/cheats/cheat_manager.h"

#include "game/foundation/cheats/cheat_panel.h"

namespace game::CheatsTool {
namespace {

Global<CheatManager> instance;

} // namespace

CheatManager& CheatManager::Instance() {
    return *instance;
}

void CheatManager::Setup(Ref<SceneObject> panel, Template<CheatElementBehaviour> cheatElementTemplate) {
    _panel = panel;
    _cheatElementTemplate = std::move(cheatElementTemplate);
}

void CheatManager::Register(Owner provider, Actions actions) {
    // Wrapping the fixed list in a function lets both kinds share one table.
    RegisterOnDemand(provider, [actions = std::move(actions)] { return actions; });
}

void CheatManager::RegisterOnDemand(Owner provider, std::function<Actions()> listActions) {
    if (_providers.Contains(provider)) {
        Log::Error("A provider of cheats registered twice");
        return;
    }
    _providers[provider] = std::move(listActions);
    UpdatePanel();
}

void CheatManager::Unregister(Owner provider) {
    _providers.Remove(provider);
    UpdatePanel();
}

CheatManager::Actions CheatManager::AllActions() const {
    Actions all;
    for (const auto& [provider, listActions] : _providers)
        if (provider.IsAlive())
            std::ranges::copy(listActions(), std::back_inserter(all));
    return all;
}

void CheatManager::ShowCheatPanel() {
    if (!SwitchPanel(true))
        return;
    // `SwitchPanel` has just emptied the panel, so refreshing an open one leaves no duplicate
    // buttons.
    for (const CheatActionDescription& action : AllActions()) {
        const Ref<CheatElementBehaviour> button = _cheatElementTemplate.Instantiate(_panel);
        button->Setup(action);
        button->Object().SetActive(true);
    }
}

void CheatManager::HideCheatPanel() {
    SwitchPanel(false);
}

void CheatManager::UpdatePanel() {
    if (_panel && _panel->IsActiveInHierarchy())
        ShowCheatPanel();
}

bool CheatManager::SwitchPanel(bool isShown) {
    if (!_panel || _isSwitching)
        return false;
    // Set before anything is switched: a nested show or hide then gets false and leaves the
    // buttons alone.
    _isSwitching = true;
    for (SceneObject* button : _panel->Children()) {
        button->SetActive(false);
        button->Destroy();
    }
    _panel->SetActive(isShown);
    _isSwitching = false;
    return true;
}

} // namespace game::CheatsTool

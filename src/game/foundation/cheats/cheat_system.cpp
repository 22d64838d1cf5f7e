/*
 * Keeps a list of providers and builds a panel from their actions on demand. A button component
 * supplies the templates when it wakes, and its taps then open or close the panel through the one
 * shared manager. The reference to the panel doubles as the open or closed state, so no separate
 * flag has to be kept in step.
 */
#include "game/foundation/cheats/cheat_system.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game::CheatSystem {
namespace {

Global<CheatManager> instance;

} // namespace

REGISTER_CLASS(CheatSystem::CheatElementBehaviour);
REGISTER_CLASS(CheatSystem::CheatPanelButton);

CheatManager& CheatManager::Instance() {
    return *instance;
}

void CheatManager::RegProvider(ICheatProvider& provider) {
    _providers.emplace_back(provider);
}

void CheatManager::UnregProvider(ICheatProvider& provider) {
    // Providers are matched by address, and one that is not in the list is ignored.
    if (const auto found = std::ranges::find(_providers, &provider); found != _providers.end())
        _providers.erase(found);
}

void CheatManager::Setup(Template<> panelTemplate, Template<CheatElementBehaviour> cheatElementTemplate,
                         Ref<SceneObject> parent) {
    _panelTemplate = std::move(panelTemplate);
    _cheatElementTemplate = std::move(cheatElementTemplate);
    _parent = parent;
}

void CheatManager::ShowCheatPanel() {
    // Until `Setup` has supplied a panel template there is nothing to build, so the call has no
    // effect.
    if (_panel || !_panelTemplate)
        return;
    _panel = _panelTemplate.Instantiate(_parent);
    // A provider destroyed without unregistering is skipped.
    for (const Ref<ICheatProvider>& provider : _providers)
        if (provider)
            for (const CheatActionDescription& action : provider->GetCheatActions()) {
                const Ref<CheatElementBehaviour> button = _cheatElementTemplate.Instantiate(_panel);
                button->Setup(action);
                // Switched on only after `Setup`, so that the label and the action are in place by
                // then.
                button->Object().SetActive(true);
            }
}

void CheatManager::HideCheatPanel() {
    if (_panel)
        _panel->Destroy();
    // Cleared at once, so `IsPanelShown` is false and a new panel can be made without waiting for
    // the old one's destruction.
    _panel = nullptr;
}

void CheatPanelButton::Bind(Fields& fields) {
    FIELDS(fields, _button, _panelTemplate, _cheatElementTemplate, _panelParent);
}

void CheatPanelButton::OnWake() {
    CheatManager::Instance().Setup(_panelTemplate, _cheatElementTemplate, _panelParent);
}

void CheatPanelButton::OnEnable() {
    Listen(_button->Clicked, &CheatPanelButton::OnTap);
}

void CheatPanelButton::OnDisable() {
    // The panel hangs below `_panelParent`, not below this button, so it has to be closed
    // explicitly.
    CheatManager::Instance().HideCheatPanel();
}

void CheatPanelButton::OnTap() {
    CheatManager& cheats = CheatManager::Instance();
    if (cheats.IsPanelShown())
        cheats.HideCheatPanel();
    else
        cheats.ShowCheatPanel();
}

} // namespace game::CheatSystem

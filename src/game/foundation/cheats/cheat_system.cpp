#include "game/foundation/cheats/cheat_system.h"

namespace game::CheatSystem {
namespace {

Global<CheatManager> instance;

} // namespace

REGISTER_CLASS(SomeManagerWithCheats);

CheatManager& CheatManager::Instance() {
    return *instance;
}

void CheatManager::Setup(Template<> panelTemplate, Template<CheatElementBehaviour> cheatElementTemplate) {
    _panelTemplate = std::move(panelTemplate);
    _cheatElementTemplate = std::move(cheatElementTemplate);
}

void CheatManager::ShowCheatPanel() {
    if (_panel)
        return;
    _panel = _panelTemplate.Instantiate();
    for (const Ref<ICheatProvider>& provider : _providers)
        for (const CheatActionDescription& action : provider->GetCheatActions())
            _cheatElementTemplate.Instantiate(_panel)->Setup(action);
}

void CheatManager::HideCheatPanel() {
    if (_panel)
        std::exchange(_panel, nullptr)->Destroy();
}

void SomeManagerWithCheats::Bind(Fields& fields) {
    FIELDS(fields, _health);
}

std::vector<CheatActionDescription> SomeManagerWithCheats::GetCheatActions() {
    return {{"Cheat health", {this, [this] { ++_health; }}}, {"Reset health", {this, [this] { _health = 0; }}}};
}

} // namespace game::CheatSystem

#pragma once

#include "game/foundation/cheats/cheat_panel.h"

// The older, simpler registry of cheats. The game's own components use `CheatsTool`.
namespace game::CheatSystem {

using CheatsTool::CheatActionDescription;
using CheatsTool::CheatElementBehaviour;

class ICheatProvider {
public:
    virtual ~ICheatProvider() = default;
    virtual std::vector<CheatActionDescription> GetCheatActions() = 0;
};

/// Makes a new panel each time it is shown, from what the providers offer at that moment.
class CheatManager {
public:
    static CheatManager& Instance();

    void Setup(Template<> panelTemplate, Template<CheatElementBehaviour> cheatElementTemplate);
    void RegProvider(Ref<ICheatProvider> provider) { _providers.push_back(provider); }
    void UnregProvider(Ref<ICheatProvider> provider) { RemoveFirst(_providers, provider); }

    /// Does nothing while there is a panel.
    void ShowCheatPanel();
    void HideCheatPanel();

private:
    std::vector<Ref<ICheatProvider>> _providers;
    Template<> _panelTemplate;
    Template<CheatElementBehaviour> _cheatElementTemplate;
    Ref<SceneObject> _panel;
};

/// Shows how a component offers cheats to this registry.
class SomeManagerWithCheats final : public Component, public ICheatProvider {
public:
    void Bind(Fields& fields) override;
    std::vector<CheatActionDescription> GetCheatActions() override;

private:
    void OnEnable() override { CheatManager::Instance().RegProvider(this); }
    void OnDisable() override { CheatManager::Instance().UnregProvider(this); }

    int _health = 0;
};

} // namespace game::CheatSystem

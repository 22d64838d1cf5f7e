#pragma once

#include "game/foundation/cheats/cheat_panel.h"

namespace engine {
class Button;
class Label;
} // namespace engine

// The first, plainer registry of debug actions. It asks its providers for their actions each time it shows its panel,
// and does not follow them while the panel is open.
namespace game::CheatSystem {

/// An action's label and what a tap of its button does: the same as the newer panel's.
using CheatActionDescription = CheatsTool::CheatActionDescription;

class CheatElementBehaviour;

/// What offers actions to the panel.
class ICheatProvider {
public:
    virtual ~ICheatProvider() = default;
    virtual std::vector<CheatActionDescription> GetCheatActions() = 0;
};

/// The providers, and the one panel of buttons made from their actions while it is shown.
class CheatManager {
public:
    static CheatManager& Instance();

    /// The same provider may stand more than once, and is then asked as often.
    void RegProvider(ICheatProvider& provider);
    /// Takes out its first entry.
    void UnregProvider(ICheatProvider& provider);

    /// The panel is made below `parent`, or at the top of the scene when there is none.
    void Setup(Template<> panelTemplate, Template<CheatElementBehaviour> cheatElementTemplate,
               Ref<SceneObject> parent = nullptr);

    /// Does nothing while a panel is shown.
    void ShowCheatPanel();
    void HideCheatPanel();
    bool IsPanelShown() const { return static_cast<bool>(_panel); }

private:
    std::vector<Ref<ICheatProvider>> _providers;
    Template<> _panelTemplate;
    Template<CheatElementBehaviour> _cheatElementTemplate;
    Ref<SceneObject> _parent;
    Ref<SceneObject> _panel;
};

/// One button of the panel, made as the newer panel's are.
class CheatElementBehaviour final : public CheatsTool::CheatElementBehaviour {};

/// Hands its templates to the `CheatManager`, and opens or closes the panel on a tap of its button.
class CheatPanelButton final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTap();

    Ref<Button> _button;
    Template<> _panelTemplate;
    Template<CheatElementBehaviour> _cheatElementTemplate;
    Ref<SceneObject> _panelParent;
};

} // namespace game::CheatSystem

#pragma once

#include "game/foundation/prelude.h"

namespace game::CheatsTool {

class CheatElementBehaviour;

struct CheatActionDescription {
    std::string Name; ///< The button's label, and what the driver's `cheat` command takes.
    Action<> CheatAction;
};

/// The debug actions that components offer while they are active, and the panel that shows them as buttons.
class CheatManager {
public:
    using Actions = std::vector<CheatActionDescription>;

    static CheatManager& Instance();

    void Setup(Ref<SceneObject> panel, Template<CheatElementBehaviour> cheatElementTemplate);

    /// Each `Register` is paired with an `Unregister`; a second one for the same provider is refused with an error.
    void Register(Owner provider, Actions actions);
    /// The same for actions that are listed afresh whenever they are shown.
    void RegisterOnDemand(Owner provider, std::function<Actions()> listActions);
    void Unregister(Owner provider);

    /// Everything on offer, in the order of registration.
    Actions AllActions() const;

    void ShowCheatPanel();
    void HideCheatPanel();

private:
    void UpdatePanel();
    /// Empties the panel and switches it on or off. False if there is none, or it is being switched already.
    bool SwitchPanel(bool isShown);

    OrderedMap<Identity, std::function<Actions()>> _providers;
    Ref<SceneObject> _panel;
    Template<CheatElementBehaviour> _cheatElementTemplate;
    bool _isSwitching = false; ///< Switching the panel calls back into here, through its `CheatPanelShowHide`.
};

} // namespace game::CheatsTool

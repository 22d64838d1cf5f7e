#pragma once

#include "game/foundation/cheats/cheat_manager.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game::CheatsTool {

/// One button of the panel.
class CheatElementBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    void Setup(const CheatActionDescription& action);

private:
    Ref<Label> _text;
    Ref<Button> _button;
};

/// Hands the scene's panel to the `CheatManager`. Outside debug builds it switches its whole object off instead.
class CheatPanelSetup final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override;

    Ref<SceneObject> _container;
    Template<CheatElementBehaviour> _cheatElementTemplate;
};

/// Fills the panel when it is shown, and empties it when it is hidden.
class CheatPanelShowHide final : public Component {
    void OnEnable() override { CheatManager::Instance().ShowCheatPanel(); }
    void OnDisable() override { CheatManager::Instance().HideCheatPanel(); }
};

/// A hidden button. Several quick taps toggle some objects, and from then on every single tap does.
class ShowOnManyTaps final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnTap();
    Routine ForgetTaps();

    int _maxTapCount = 5;
    std::vector<Ref<SceneObject>> _toEnablee;
    Ref<Button> _button;
    int _tapCount = 0;
    bool _isActivated = false;
};

} // namespace game::CheatsTool

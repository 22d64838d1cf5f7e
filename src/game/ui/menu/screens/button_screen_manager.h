#pragma once

#include "engine/ui/layout_group.h"
#include "game/ui/menu/screens/screen_button.h"

namespace game {

/// A sub-tab, and what is shown while it is the current one.
struct ButtonGo {
    void Bind(Fields& fields);

    std::vector<Ref<SceneObject>> Objects;
    Ref<ScreenButton> Button;
};

/// Switches the inventory's sub-tabs. It opens on one that has something to upgrade or equip, or else where it was.
class ButtonScreenManager final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    enum SubTab { Guns, HeroItems, Attachments };

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Open();
    void ChooseSubTab();
    void Switch(int index);
    void SetShown(int index, bool isShown);

    std::vector<ButtonGo> _buttonAndScreens; ///< In the order of `SubTab`.
    Ref<LayoutGroup> _layout;
    int _current = Guns;
};

} // namespace game

#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/foundation/prelude.h"

namespace game {

/// A tab, of the menu's bar or inside a screen.
class ScreenButton final : public Component {
public:
    void Bind(Fields& fields) override;

    /// True is the look of a tab that can be tapped, and false that of the current one.
    void Enable(bool isEnable);
    /// Greys the icon.
    void Lock(bool isLock);

    Event<ScreenButton&> OnTap;

private:
    void OnEnable() override;

    Ref<Button> _button;
    Ref<Element> _selected;
    Ref<Element> _unSelected;
    Ref<Element> _current; ///< Takes the size of the look that is shown.
    Ref<Image> _icon;
};

} // namespace game

#pragma once

#include "engine/ui/layout_group.h"
#include "game/foundation/components/initialization_waiter.h"
#include "game/foundation/ids/ids.h"
#include "game/ui/menu/screens/screen_button.h"

namespace game {

/// Marks the root of one of the menu's screens.
class Screen final : public Component {
public:
    void Enable(bool isEnable) { Object().SetActive(isEnable); }
};

struct ButtonAndScreen {
    void Bind(Fields& fields);

    Ref<game::Screen> Screen;
    Ref<ScreenButton> Button;
};

/// A screen that stays shut until a map is open.
struct MapAndScreen {
    void Bind(Fields& fields);

    game::MapId MapId{};
    game::ScreenId ScreenId{};
};

/// Shows one of the menu's screens at a time. Each visit starts on the one where the player most likely has business.
class ScreenManager final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

    /// A screen that is coming soon, or whose map is not open, is refused with a hint.
    void ShowScreen(ScreenId id);
    /// Whether there is anything to upgrade or equip on the Inventory screen.
    bool IsCanGradeGun() const;

    /// For the start screen too.
    Event<ScreenId> OnScreenChanged;

private:
    void OnWake() override;
    void OnStart() override { StartRoutine(ShowStartScreen()); }
    void Enabled() override;
    void Disabled() override;

    Routine ShowStartScreen();
    void ChooseStartScreen();
    void SetShown(ScreenId id, bool isShown);
    void Refuse(ScreenId id, std::string hint);
    void UpdateLockedState();
    /// The map that has yet to be opened for the screen, if there is one.
    std::optional<MapId> MissingMap(ScreenId id) const;
    void RegisterCheats();

    std::vector<ButtonAndScreen> _buttonAndScreens; ///< One for each `ScreenId`, in its order.
    std::vector<MapAndScreen> _mapLocks;
    std::vector<ScreenId> _lockedScreens; ///< Coming soon.
    Ref<LayoutGroup> _layoutGroup;        ///< Of the tabs.
    ScreenId _current = ScreenId::Levels;
};

/// Shows the menu's hero only on the screen that dresses him.
class HideHeroListener final : public Component {
public:
    static constexpr ScreenId ScreenToShowHero = ScreenId::Inventory;

    void Bind(Fields& fields) override;

private:
    void OnWake() override;
    void OnEnable() override;

    Ref<SceneObject> _hero;
    Ref<ScreenManager> _screenManager;
};

} // namespace game

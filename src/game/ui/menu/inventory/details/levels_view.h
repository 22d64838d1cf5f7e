#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/prelude.h"

namespace game {

/// One level in a `LevelsView`. That of the present level keeps its own look, selected or not.
class LevelViewButton final : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(Level level, bool isCurrent);
    void SetSelected(bool isSelected);

    Event<Level> EventTap;

private:
    void OnEnable() override;

    Ref<Image> _image;
    Asset<Sprite> _selectedSprite;
    Asset<Sprite> _unselectedSprite;
    Asset<Sprite> _currentSprite;
    Ref<Button> _button;
    Ref<Label> _levelText;
    Level _level = Level::Level1;
    bool _isCurrent = false;
};

/// The scrolling row from which the player picks a level to preview. It only reports a tap: its owner selects.
class LevelsView final : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(Level currentLevel);
    void SetSelected(Level level);
    Level CurrentLevel() const { return _currentLevel; }
    Level SelectedLevel() const { return _selectedLevel; }

    Event<Level> EventLevelSelected;

private:
    void OnEnable() override;
    Routine ScrollToCurrent();

    std::vector<Ref<LevelViewButton>> _buttons; ///< One for each level, in order.
    Ref<Element> _container;
    Level _currentLevel = Level::Level1;
    Level _selectedLevel = Level::Level1;
};

} // namespace game

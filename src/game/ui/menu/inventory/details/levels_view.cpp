/*
 * Fills a row of level buttons and scrolls it to the present level. A tap goes from the button
 * through EventLevelSelected to the owner, and the highlight changes only when SetSelected is
 * called. Init repaints the whole row as unselected, so SetSelected has to follow it.
 */
#include "game/ui/menu/inventory/details/levels_view.h"

#include "engine/render/sprite.h"
#include "game/foundation/extensions.h"

namespace game {

REGISTER_CLASS(LevelViewButton);
REGISTER_CLASS(LevelsView);

void LevelViewButton::Bind(Fields& fields) {
    FIELDS(fields, _image, _selectedSprite, _unselectedSprite, _currentSprite, _button, _levelText);
}

void LevelViewButton::Init(Level level, bool isCurrent) {
    _level = level;
    _isCurrent = isCurrent;
    _image->SetSprite(isCurrent ? _currentSprite : _unselectedSprite);
    _levelText->SetText(EnumExtensions::ToInt(level));
}

void LevelViewButton::SetSelected(bool isSelected) {
    if (!_isCurrent)
        _image->SetSprite(isSelected ? _selectedSprite : _unselectedSprite);
}

void LevelViewButton::OnEnable() {
    Listen(_button->Clicked, [this] { EventTap.Raise(_level); });
}

void LevelsView::Bind(Fields& fields) {
    FIELDS(fields, _buttons, _container);
}

void LevelsView::Init(Level currentLevel) {
    _currentLevel = currentLevel;
    for (size_t i = 0; i < _buttons.size(); ++i)
        _buttons[i]->Init(static_cast<Level>(i), static_cast<Level>(i) == currentLevel);
}

void LevelsView::SetSelected(Level level) {
    _selectedLevel = level;
    for (size_t i = 0; i < _buttons.size(); ++i)
        _buttons[i]->SetSelected(static_cast<Level>(i) == level);
}

void LevelsView::OnEnable() {
    for (const Ref<LevelViewButton>& button : _buttons)
        Listen(button->EventTap, [this](Level level) { EventLevelSelected.Raise(level); });
    // The scroll reads _currentLevel a frame later, so Init may also come just after enabling.
    StartRoutine(ScrollToCurrent());
}

Routine LevelsView::ScrollToCurrent() {
    // The buttons have no places until the row has been laid out.
    co_await NextFrame();
    _container->LayOutNow();
    const SceneObject& current = ArrayExtensions::Nearest(_buttons, static_cast<int>(_currentLevel))->Object();
    // Cancels the button's own offset: with the button at x 300 the row moves to -300 and keeps
    // its vertical position.
    _container->SetAnchoredPosition({-current.LocalPosition().x, _container->AnchoredPosition().y});
}

} // namespace game

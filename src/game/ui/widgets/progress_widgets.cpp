#include "game/ui/widgets/progress_widgets.h"

namespace game {

REGISTER_CLASS(DayBloodShower);

void DayBloodShower::Bind(Fields& fields) {
    FIELDS(fields, _canvasGroups, _fadeDuration);
}

void DayBloodShower::OnStart() {
    for (const Ref<CanvasGroup>& group : _canvasGroups)
        group->SetAlpha(0);
}

void DayBloodShower::Show(int day) {
    day = Clamp(day, 0, static_cast<int>(_canvasGroups.size()) - 1);
    if (day == _currentDay || _canvasGroups.empty())
        return;
    Fade(_currentDay, 0);
    Fade(day, 1);
    _currentDay = day;
}

void DayBloodShower::Fade(int stage, float alpha) {
    Tweens::Kill(_canvasGroups[stage]);
    _canvasGroups[stage]->FadeTo(alpha, _fadeDuration);
}

} // namespace game

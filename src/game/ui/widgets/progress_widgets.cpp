/*
 * Drives two indicators of progress: overlays that cross-fade from one day's stage to another, and
 * a bar whose dot is placed from the bar's present fill. The fill must therefore be set before the
 * dot, both in a direct change and on each update of the animation.
 */
#include "game/ui/widgets/progress_widgets.h"

namespace game {

REGISTER_CLASS(DayBloodShower);
REGISTER_CLASS(PrizeProgressBar);

void DayBloodShower::Bind(Fields& fields) {
    FIELDS(fields, _canvasGroups, _fadeDuration);
}

void DayBloodShower::OnStart() {
    for (const Ref<CanvasGroup>& group : _canvasGroups)
        group->SetAlpha(0);
}

void DayBloodShower::Show(int day) {
    // With 4 groups, day 7 becomes 3. With none the upper bound is -1, and the empty check returns
    // before anything is indexed.
    day = Clamp(day, 0, static_cast<int>(_canvasGroups.size()) - 1);
    if (day == _currentDay || _canvasGroups.empty())
        return;
    Fade(_currentDay, 0);
    Fade(day, 1);
    _currentDay = day;
}

void DayBloodShower::Fade(int stage, float alpha) {
    // A fade still running from an earlier Show would otherwise go on changing the alpha against
    // the new one.
    Tweens::Kill(_canvasGroups[stage]);
    _canvasGroups[stage]->FadeTo(alpha, _fadeDuration);
}

void PrizeProgressBar::Bind(Fields& fields) {
    FIELDS(fields, _progressBar, _sliderForDotMove, _prizeIcons, _mapId, _prizesContainer, _prizeIconTemplate);
    METHOD(fields, Init);
    METHOD(fields, SetProgress);
}

void PrizeProgressBar::Init(MapId mapId) {
    _mapId = mapId;
    UpdatePrizeIcons();
}

void PrizeProgressBar::SetProgress(float percent) {
    _progressBar->SetFillAmount(percent / 100);
    SetDotPosition();
}

void PrizeProgressBar::AnimateProgress(float from, float to, float time) {
    // FillTo is given only the end of the movement, so the start has to be set first.
    SetProgress(from);
    _progressBar->FillTo(to / 100, time)
        .SetUnscaled()
        .OnUpdate({this, &PrizeProgressBar::SetDotPosition})
        .OnComplete({this, &PrizeProgressBar::UpdatePrizeIcons});
}

void PrizeProgressBar::SetDotPosition() {
    if (_sliderForDotMove)
        _sliderForDotMove->SetValue(_progressBar->FillAmount());
}

void PrizeProgressBar::UpdatePrizeIcons() {
    for (const Ref<SwitchObjects>& icon : std::exchange(_prizeIcons, {}))
        if (icon)
            icon->Object().Destroy();
}

} // namespace game

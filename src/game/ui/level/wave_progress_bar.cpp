/*
 * Draws a row of wave icons along a fill bar, either set at once or moved on by one wave. SetState
 * lays out the whole row and snaps each look into place, while Animate builds on that row and
 * chains an icon swap, a bar fill and a second icon swap. Both go through WaveIcon, which
 * remembers the look it shows so that the next change knows which one to shrink away.
 */
#include "game/ui/level/wave_progress_bar.h"

#include "engine/render/sprite.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"

namespace game {

REGISTER_CLASS(ImageIcon);
REGISTER_CLASS(WaveIcon);
REGISTER_CLASS(WaveProgressBar);

namespace {

constexpr float ShrunkScale = 0.1f;
constexpr float GlowGrowTime = 0.5f;
constexpr float GlowTurnTime = 5;
constexpr float StepShare = 0.33f; ///< Of the whole animation: the old icon, the bar and the new icon move in turn.

/// How far along the bar a wave stands.
float PlaceOf(int wave, int wavesCount) {
    // With 5 waves, wave 0 stands at 0, wave 2 at 0.5 and wave 4 at 1. A lone wave stands at 0,
    // which also avoids a division by zero.
    return wavesCount > 1 ? static_cast<float>(wave) / static_cast<float>(wavesCount - 1) : 0;
}

void GrowIn(SceneObject& object, float time) {
    object.SetActive(true);
    object.SetLocalScale(Vector3(ShrunkScale));
    Tweens::Scale(object, 1, time).SetEase(Ease::OutBack).SetUnscaled();
}

void ShowAtRest(SceneObject& object, bool isShown) {
    // A scale tween left running would overwrite the size set below.
    Tweens::Kill(object);
    object.SetLocalScale(Vector::One);
    object.SetActive(isShown);
}

} // namespace

void ImageIcon::Bind(Fields& fields) {
    FIELDS(fields, _image);
}

void WaveIcon::Bind(Fields& fields) {
    FIELDS(fields, _locked, _current, _completed, _backEffects);
}

void WaveIcon::SetType(WaveTypeId type) {
    _locked->Image().SetSprite(Visuals().Icon(type));
    _current->Image().SetSprite(Visuals().Icon(type));
}

void WaveIcon::SetState(WaveIconStateId state) {
    _currentState = LookOf(state);
    for (const Ref<ImageIcon>& look : {_locked, _current, _completed})
        ShowAtRest(look->Object(), look == _currentState);
    ShowBackEffect(state == WaveIconStateId::Current);
}

void WaveIcon::AnimateState(WaveIconStateId state, float time) {
    // Nothing shrinks when no look was set before or when the look stays the same, since the old
    // object would then also be the one growing.
    if (_currentState && _currentState != LookOf(state)) {
        const Ref<SceneObject> old = _currentState->Object();
        // The closure keeps the old look itself, because _currentState points to the new one
        // before the tween ends.
        Tweens::Scale(old, ShrunkScale, time).SetEase(Ease::InBack).SetUnscaled().OnComplete({old, [old] {
                                                                                                  ShowAtRest(*old,
                                                                                                             false);
                                                                                              }});
    }
    _currentState = LookOf(state);
    GrowIn(_currentState->Object(), time);
    ShowBackEffect(state == WaveIconStateId::Current);
}

void WaveIcon::ShowBackEffect(bool isShown) {
    // Ends the last endless spin before another starts, so spins do not pile up.
    ShowAtRest(*_backEffects, isShown);
    if (!isShown)
        return;
    GrowIn(*_backEffects, GlowGrowTime);
    Tweens::Spin(_backEffects, {0, 0, 360}, GlowTurnTime).SetEase(Ease::Linear).SetLoops(Tween::Endless).SetUnscaled();
}

Ref<ImageIcon> WaveIcon::LookOf(WaveIconStateId state) const {
    if (state == WaveIconStateId::Locked)
        return _locked;
    return state == WaveIconStateId::Current ? _current : _completed;
}

void WaveProgressBar::Bind(Fields& fields) {
    FIELDS(fields, _icons, _progressBar, _iconsContainer);
}

void WaveProgressBar::SetState(MapId mapId, int currentWave) {
    using enum WaveIconStateId;
    const std::vector<BalanceWave>& waves = Data().LevelsDataManager().BalanceForLevel(mapId).Waves;
    const int count = static_cast<int>(waves.size());
    for (int wave = 0; wave < std::ssize(_icons); ++wave) {
        WaveIcon& icon = *_icons[wave];
        icon.Object().SetActive(wave < count);
        if (wave >= count)
            continue;
        icon.SetType(waves[wave].WaveTypeId);
        // With 5 waves and currentWave 2, icons 0 and 1 are completed, 2 is current, 3 and 4 are
        // locked.
        icon.SetState(wave < currentWave ? Completed : wave == currentWave ? Current : Locked);
        Element::Of(icon.Object()).SetAnchoredPosition({_iconsContainer->Size().x * PlaceOf(wave, count), 0});
    }
    Tweens::Kill(_progressBar);
    _progressBar->SetFillAmount(PlaceOf(currentWave, count));
}

void WaveProgressBar::Animate(int wave, int wavesCount, float time) {
    // A time of 3 gives steps of 0.99: the old icon changes until 0.99, the bar fills until 1.98
    // and the new icon grows until 2.97.
    const float step = time * StepShare;
    AnimateIcon(wave, WaveIconStateId::Completed, step);
    _progressBar->SetFillAmount(PlaceOf(wave, wavesCount));
    _progressBar->FillTo(PlaceOf(wave + 1, wavesCount), step)
        .SetDelay(step)
        .SetUnscaled()
        .OnComplete({this, [this, wave, step] { AnimateIcon(wave + 1, WaveIconStateId::Current, step); }});
}

void WaveProgressBar::AnimateIcon(int wave, WaveIconStateId state, float time) {
    // A wave past the last icon is skipped.
    if (wave < std::ssize(_icons))
        _icons[wave]->AnimateState(state, time);
}

} // namespace game

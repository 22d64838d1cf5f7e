/*
 * Small labels and bars that show a run's figures. In the popping text and the two-layer bar, a
 * new value first kills the tween still running, so that an old animation can't overwrite it. The
 * gem label follows the wallet's change event.
 */
#include "game/ui/level/display_widgets.h"

#include "game/data/data_manager.h"
#include "game/foundation/tween_extensions.h"

namespace game {

REGISTER_CLASS(TextIcon);
REGISTER_CLASS(ProgressFiller);
REGISTER_CLASS(ProgressShower);
REGISTER_CLASS(TimeCounter);
REGISTER_CLASS(GemBalance);

namespace {

constexpr float PopScale = 1.2f;
constexpr float CountTime = 0.5f;

} // namespace

// Minutes don't roll over into hours: 3725 seconds give "62:05".
std::string ClockText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void TextIcon::Bind(Fields& fields) {
    FIELDS(fields, _text, _toAnimate);
}

void TextIcon::Set(std::string_view text) {
    // A pop on its way up would put its older text back.
    Tweens::Kill(_toAnimate);
    _toAnimate->SetLocalScale(Vector::One);
    _text->SetText(text);
}

// The sequence takes `_toAnimate` as its id, which lets a later kill find all of it, the pending
// text change included.
void TextIcon::Animate(std::string text) {
    Tweens::Kill(_toAnimate);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(_toAnimate, PopScale, AnimationTime).SetEase(Ease::OutBack))
        .AppendCallback({this, [this, text = std::move(text)] { _text->SetText(text); }})
        .Append(Tweens::Scale(_toAnimate, 1, AnimationTime))
        .SetId(_toAnimate);
}

void ProgressFiller::Bind(Fields& fields) {
    FIELDS(fields, _topImage, _bottomImage, _animationTime);
}

void ProgressFiller::Fill(float amount) {
    Tweens::Kill(_bottomImage);
    _topImage->SetFillAmount(amount);
    _bottomImage->SetFillAmount(amount);
}

// Going from 30 to 50 of 100, the upper layer jumps to 0.5 while the lower slides there from 0.3.
// `max` must not be zero.
void ProgressFiller::Animate(int current, int prev, int max) {
    Fill(static_cast<float>(prev) / static_cast<float>(max));
    _topImage->SetFillAmount(static_cast<float>(current) / static_cast<float>(max));
    _bottomImage->FillTo(_topImage->FillAmount(), _animationTime);
}

void ProgressShower::Bind(Fields& fields) {
    FIELDS(fields, _time, _gold, _kills);
}

void ProgressShower::Show() {
    const GameLevelData& run = RunData();
    _time->SetText(ClockText(FloorToInt(run.TimeFromStartWave())));
    TweenExtensions::DoCounter(_kills, 0, run.TotalKills(), CountTime);
    TweenExtensions::DoCounter(_gold, 0, run.Gold(), CountTime).SetDelay(CountTime);
}

void TimeCounter::Bind(Fields& fields) {
    FIELDS(fields, _time);
}

Routine TimeCounter::Count() {
    for (;;) {
        // The wait comes first, so the label keeps its authored text for a second. `_time` isn't
        // reset on disabling, so counting resumes where it stopped.
        co_await Seconds(1);
        _text->SetText(ClockText(++_time));
    }
}

void GemBalance::Enabled() {
    Listen(Data().ResourceDataManager().EventDataChanged, &GemBalance::Refresh);
    Refresh();
}

void GemBalance::Refresh() {
    GetComponent<Label>()->SetText(std::to_string(Data().ResourceDataManager().HC()));
}

} // namespace game

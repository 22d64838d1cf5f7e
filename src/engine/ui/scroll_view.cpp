#include "engine/ui/scroll_view.h"

namespace engine {

REGISTER_CLASS(ScrollView);

namespace {

constexpr float Friction = 3.5f;       ///< The share of its speed that gliding content loses, a second.
constexpr float Springiness = 14;      ///< The same for the distance beyond an end.
constexpr float SpeedSmoothing = 20;   ///< The same for the lag of the measured speed behind the finger's.
constexpr float Overstretch = 0.35f;   ///< How far the content follows the finger beyond an end.
constexpr float SlowestGlide = 12;     ///< Reference units a second.
constexpr float SettledDistance = 0.5; ///< Reference units.
constexpr float HiddenDistance = 8;    ///< Reference units of content past an edge that count as more to see.

} // namespace

void ScrollView::Bind(Fields& fields) {
    fields.Add("content, horizontal, before, after", _content, _isHorizontal, _before, _after);
}

ScrollView::Ends ScrollView::FindEnds() const {
    const int axis = Axis();
    const Rect view = Element::Of(*_content->Object().Parent()).LocalRect();
    const Rect content = _content->LocalRect();
    const float shift = _content->Object().LocalPosition()[axis] - Offset();
    const float low = view.Min[axis] - content.Min[axis] - shift;
    const float high = view.Max()[axis] - content.Max()[axis] - shift;
    if (high < low)
        return {low, high};
    // Content that fits stays where its anchor puts it.
    const float rest = Clamp(0.f, low, high);
    return {rest, rest};
}

void ScrollView::SetOffset(float offset) {
    Vector2 position = _content->AnchoredPosition();
    position[Axis()] = offset;
    _content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition() const {
    const Ends ends = FindEnds();
    return InverseLerp(ends.Low, ends.High, Offset());
}

void ScrollView::SetNormalizedPosition(float position) {
    GetElement().LayOutNow();
    const Ends ends = FindEnds();
    SetOffset(Lerp(ends.Low, ends.High, position));
    _speed = 0;
}

Tween ScrollView::ScrollTo(float position, float duration) {
    return Tweens::To(
        this, [this] { return NormalizedPosition(); }, [this](float now) { SetNormalizedPosition(now); }, position,
        duration);
}

bool ScrollView::DragsAlong(Vector2 direction) const {
    return std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    Tweens::Kill(this);
    _finger = event.Finger;
    _lastOffset = Offset();
    _grip = _lastOffset - GetElement().ToLocal(event.Position)[Axis()];
    _speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_finger != event.Finger)
        return;
    const Ends ends = FindEnds();
    const float wanted = GetElement().ToLocal(event.Position)[Axis()] + _grip;
    SetOffset(Lerp(Clamp(wanted, ends.High, ends.Low), wanted, Overstretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger == event.Finger)
        _finger.reset();
}

void ScrollView::ShowWhatIsHidden() const {
    if (!_before && !_after)
        return;
    const Ends ends = FindEnds();
    // How far the content has moved from showing its low end (the bottom or the left one) towards its high end.
    const float range = std::abs(ends.High - ends.Low);
    const float moved = ends.High < ends.Low ? ends.Low - Offset() : Offset() - ends.Low;
    const bool isLowHidden = range > 0 && moved > HiddenDistance;
    const bool isHighHidden = range > 0 && range - moved > HiddenDistance;
    const auto show = [](const Ref<SceneObject>& hint, bool isShown) {
        if (hint && hint->IsActive() != isShown)
            hint->SetActive(isShown);
    };
    show(_before, _isHorizontal ? isLowHidden : isHighHidden);
    show(_after, _isHorizontal ? isHighHidden : isLowHidden);
}

void ScrollView::OnFrame() {
    ShowWhatIsHidden();
    const float delta = Time::UnscaledDelta();
    if (delta <= 0)
        return;
    const auto kept = [delta](float rate) { return std::exp(-rate * delta); };
    const float offset = Offset();
    if (_finger) {
        _speed = Lerp((offset - std::exchange(_lastOffset, offset)) / delta, _speed, kept(SpeedSmoothing));
        return;
    }

    const Ends ends = FindEnds();
    const float inside = Clamp(offset, ends.High, ends.Low);
    const float beyond = std::abs(offset - inside) < SettledDistance ? 0 : offset - inside;
    _speed = std::abs(_speed) < SlowestGlide ? 0 : _speed * kept(beyond == 0 ? Friction : 2 * Springiness);
    if (offset != inside || _speed != 0)
        SetOffset(inside + beyond * kept(Springiness) + _speed * delta);
}

void ScrollView::OnDisable() {
    _finger.reset();
    _speed = 0;
}

} // namespace engine

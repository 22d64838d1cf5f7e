/*
 * Turns a finger's place along the track into a value, and the value into a fill and a handle
 * position. Touches and setters all pass through SetValue, which clamps, redraws and only then
 * notifies.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace engine {

REGISTER_CLASS(Slider);

void Slider::Bind(Fields& fields) {
    fields.Add("min, max, value, fill, handle", _min, _max, _value, _fill, _handle);
}

void Slider::SetValue(float value) {
    const float before = std::exchange(_value, Clamp(value, _min, _max));
    Show();
    if (_value != before)
        Changed.Raise(_value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    // Clamps again under the new limit: a value of 80 drops to 50 when the maximum does, and
    // raises Changed.
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Element& track = _handle ? Element::Of(*_handle->Object().Parent()) : GetElement();
    const Rect rect = track.LocalRect();
    SetValue(Lerp(_min, _max, InverseLerp(rect.Min.x, rect.Max().x, track.ToLocal(event.Position).x)));
}

void Slider::Show() {
    const float share = InverseLerp(_min, _max, _value);
    if (_fill)
        _fill->SetFillAmount(share);
    if (_handle) {
        Rect anchors = _handle->Anchors();
        anchors.Min.x = share;
        _handle->SetAnchors(anchors);
    }
}

} // namespace engine

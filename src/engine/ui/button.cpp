/*
 * Turns pointer events into taps and into a press depth that is worked out when asked for.
 * Pressing and releasing only store a flag and a time, so the sinking needs no work of its own
 * between frames. A tap goes through the virtual OnTapped, by which a toggle flips its state,
 * swaps its two objects and tells its listeners.
 */
#include "engine/ui/button.h"

#include "engine/render/sprite.h"

namespace engine {

REGISTER_CLASS(Button);
REGISTER_CLASS(Toggle);

namespace {

constexpr float RiseTime = 0.12f; ///< Seconds.

} // namespace

void Control::Bind(Fields& fields) {
    fields.Add("interactable, sinks, greys, offSprite", _isInteractable, _sinks, _greys, _offSprite);
    METHOD(fields, SetInteractable);
}

void Control::OnPointerDown(const PointerEvent&) {
    _isPressed = _isInteractable;
}

void Control::OnPointerUp(const PointerEvent&) {
    // A press that began while not interactable left the flag off, so its release starts no rise.
    if (std::exchange(_isPressed, false))
        _releaseTime = Time::Unscaled();
}

void Control::OnClick(const PointerEvent&) {
    if (_isInteractable)
        OnTapped();
}

float Control::Depth() const {
    if (!_sinks)
        return 0;
    // The rise is linear: 0.03 s after the release the depth is 1 - 0.03 / 0.12 = 0.75, and from
    // 0.12 s on the clamp holds it at 0.
    return _isPressed ? 1 : 1 - Clamp01((Time::Unscaled() - _releaseTime) / RiseTime);
}

void Button::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Add("clicked", Clicked);
}

void Toggle::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Add("isOn, on, off, changed", _isOn, _on, _off, Changed);
}

void Toggle::SetOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    Show();
    Changed.Raise(isOn);
}

void Toggle::Show() {
    if (_on)
        _on->SetActive(_isOn);
    if (_off)
        _off->SetActive(!_isOn);
}

} // namespace engine

#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

class Image;

/// A value in a range, shown by a filled image and a handle that travels across its own parent from left to right.
/// With the component disabled it only displays, and lets touches by.
class Slider final : public Widget, public PressHandler, public DragHandler {
public:
    void Bind(Fields& fields) override;

    float Value() const { return _value; }
    /// Held within the range. Raises `Changed` if it differs.
    void SetValue(float value);
    void SetMaxValue(float max);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

    Event<float> Changed;

private:
    void OnWake() override { Show(); }
    void Show();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    Ref<Image> _fill;
    Ref<Element> _handle;
};

} // namespace engine

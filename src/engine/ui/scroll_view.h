#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Lets a finger slide its content, a child element, along one axis. The content glides on when let go, and springs
/// back from beyond its ends. A `Mask` on the same object hides what is outside. `before` and `after`, if given, are
/// shown while some of the content lies hidden above or to the left, and below or to the right, so that a list that
/// happens to end at its edge still says that it goes on.
class ScrollView final : public Widget, public DragHandler {
public:
    void Bind(Fields& fields) override;

    Element& Content() const { return *_content; }
    /// 0 shows the content's bottom or left end, and 1 its top or right end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    Tween ScrollTo(float position, float duration);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool DragsAlong(Vector2 direction) const override;

private:
    /// The anchored positions at which the content shows its low and its high end.
    struct Ends {
        float Low;
        float High;
    };

    void OnFrame() override;
    void OnDisable() override;
    void ShowWhatIsHidden() const;

    int Axis() const { return _isHorizontal ? 0 : 1; }
    Ends FindEnds() const;
    float Offset() const { return _content->AnchoredPosition()[Axis()]; }
    void SetOffset(float offset);

    Ref<Element> _content;
    bool _isHorizontal = false;
    Ref<SceneObject> _before; ///< Optional.
    Ref<SceneObject> _after;  ///< Optional.
    std::optional<FingerId> _finger;
    float _grip = 0; ///< From the finger to the content's anchored position.
    float _lastOffset = 0;
    float _speed = 0; ///< Reference units a second.
};

} // namespace engine

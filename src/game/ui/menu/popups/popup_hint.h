#pragma once

#include "engine/ui/label.h"
#include "game/foundation/events/interface_events.h"

namespace game {

/// The bubble that answers `EventShowHint`: it grows out of a point and floats above it, in the middle of the screen's
/// width. It moves on unscaled time, so it works in a paused level too.
class PopupHint final : public Component {
public:
    static constexpr float TopIndent = 250; ///< Reference units from the point up to the bubble.

    void Bind(Fields& fields) override;

    /// Replaces the present hint. `point` is in screen pixels, like `restHeight`, which takes the place of the height
    /// above the point. With a duration of 0.1 s or less it stays until hidden.
    void Show(std::string text, Vector3 point, float duration, std::optional<float> restHeight = {});
    void Hide();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnShowHint(const EventShowHint& event);
    /// Where the bubble comes to rest, in this object's space.
    Vector3 PlaceAbove(Vector3 point) const;
    Tween Transform(float scale, Vector3 position, Ease ease);

    Ref<Label> _text;
    Ref<Element> _container;     ///< A direct child.
    float _animationTime = 0.5f; ///< Seconds.
    Vector3 _startPoint;         ///< In this object's space, like the next, so that both hold on any screen.
    float _centralXPosition = 0;
};

} // namespace game

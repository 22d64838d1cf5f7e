#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Fitter;
} // namespace engine

namespace game {

/// For a list filled just now: switches its fitter off for a frame, then on, and lays the list out again at once.
Routine RefitAfterAFrame(Ref<Fitter> fitter);

/// Moves a top panel below the notch or system bar at the top of the screen, once, before its first frame. A panel
/// with a height of its own moves down whole; one that stretches to the top edge, or one marked `_isTopOnly`, gives up
/// its top instead.
class TopSafeAreaOffset final : public Component {
public:
    static constexpr float CorrectionOffset = -10; ///< Reference units; below 0 leaves a little room under the band.

    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    bool _isTopOnly = false; ///< Lowers only the upper edge, even of a panel with a height of its own.
};

/// Keeps its element as large as fits into its parent at one aspect ratio.
class UIPreserveAspectRatio final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnFrame() override;

    float _width = 1;
    float _height = 1;
};

/// Scales its element down evenly, about its pivot, while its own size is larger than its parent's rectangle, so
/// that a panel of fixed parts still fits once a notch has taken some of the screen. It never scales up.
class ShrinkToFit final : public Component {
private:
    void OnFrame() override;
};

} // namespace game

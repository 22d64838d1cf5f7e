#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Moves a top panel below the screen's unsafe band, once.
class TopSafeAreaOffset final : public Component {
public:
    static constexpr float CorrectionOffset = -10;

    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    bool _isTopOnly = false; ///< Lowers only the upper edge, instead of the whole panel.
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

} // namespace game

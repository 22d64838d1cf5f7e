#pragma once

#include "game/foundation/prelude.h"

namespace game {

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

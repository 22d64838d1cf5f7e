#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Keeps an object only if the game's settings allow bloom.
class BloomController final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    Ref<SceneObject> _bloomObject;
};

} // namespace game

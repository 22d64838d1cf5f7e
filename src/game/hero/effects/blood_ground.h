#pragma once

#include "game/foundation/pool.h"

namespace game {

/// A pooled stain on the ground that shows one of its variants for a while.
class BloodGround final : public Pooled {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    std::vector<Ref<SceneObject>> _bloodTypes;
    float _disableTime = 0; ///< Seconds of game time.
};

} // namespace game

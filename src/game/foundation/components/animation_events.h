#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Relays the clip events "OnEvent", an attack's moment of impact, and "OnEnded" from the animator on its object.
class AnimationEvents final : public Component {
public:
    void Bind(Fields& fields) override;

    void OnEnded() { EventAnimationEnded.Raise(); }
    void OnEvent() { EventCallBack.Raise(); }

    BoundEvent<> EventAnimationEnded;
    BoundEvent<> EventCallBack;
};

} // namespace game

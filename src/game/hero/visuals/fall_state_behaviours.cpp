#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "game/behaviour/enemy_parameters.h"
#include "game/foundation/prelude.h"

// Between them, these two keep an enemy's "IsFallState" set from the start of a fall until it is back on its feet.
namespace game {

class AnimationScriptFallDown final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { animator.SetBool(EnemyParameters::FallStateHash, true); }
};

class AnimationScriptStandUp final : public StateBehaviour {
public:
    void OnStateExit(Animator& animator) override { animator.SetBool(EnemyParameters::FallStateHash, false); }
};

REGISTER_CLASS(AnimationScriptFallDown);
REGISTER_CLASS(AnimationScriptStandUp);

} // namespace game

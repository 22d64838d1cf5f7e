#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"

namespace game {
namespace {

using namespace engine;

const AnimatorId IsFallState{"IsFallState"};

/// On an enemy's fall: from here on it counts as lying.
class AnimationScriptFallDown final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { animator.SetBool(IsFallState, true); }
};

/// On an enemy's standing up: it counts as lying until that is over.
class AnimationScriptStandUp final : public StateBehaviour {
public:
    void OnStateExit(Animator& animator) override { animator.SetBool(IsFallState, false); }
};

REGISTER_CLASS(AnimationScriptFallDown);
REGISTER_CLASS(AnimationScriptStandUp);

} // namespace
} // namespace game

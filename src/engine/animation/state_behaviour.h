#pragma once

#include "engine/content/classes.h"

namespace engine {

class Animator;

/// Code that a controller hangs on a state: `Behaviours: [{class: Name}]`. One object serves every animator with that
/// controller, so it keeps nothing of its own.
///
/// Both hooks run as a transition begins, the exit first. Disabling the animator runs neither.
class StateBehaviour : public Bindable {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

} // namespace engine

/*
 * Binds two events for content to fill and, by name, the methods that raise them.
 */
#include "game/foundation/components/animation_events.h"

namespace game {

REGISTER_CLASS(AnimationEvents);

void AnimationEvents::Bind(Fields& fields) {
    FIELDS(fields, EventAnimationEnded, EventCallBack);
    METHOD(fields, OnEnded);
    METHOD(fields, OnEvent);
}

} // namespace game

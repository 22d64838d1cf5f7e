#pragma once

#include "game/foundation/delegates.h"

// The value providers that commands are most often given.
namespace game {

template <class T>
auto Constant(T value) {
    return [value] { return value; };
}

inline Delegates::GetVector PositionOf(Ref<SceneObject> object, float above = 0) {
    return [=] { return object->Position() + Vector::Up * above; };
}

inline Delegates::GetVector ForwardOf(Ref<SceneObject> object) {
    return [=] { return object->Forward(); };
}

/// Of whichever hero leads when it is read.
Delegates::GetVector HeroPosition(float above = 0);

} // namespace game

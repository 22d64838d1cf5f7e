#pragma once

#include "game/foundation/prelude.h"

/// Value providers, through which a command reads a value when it runs instead of when it is built.
/// They have no owner, so one must not capture anything that can die before whoever holds it.
namespace game::Delegates {

using GetFloat = std::function<float()>;
using GetInt = std::function<int()>;
using GetBool = std::function<bool()>;
using GetVector = std::function<Vector3()>;
using GetTransform = std::function<Ref<SceneObject>()>;
using GetDamageType = std::function<DamageType()>;

} // namespace game::Delegates

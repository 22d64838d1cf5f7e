#pragma once

#include "game/foundation/pool.h"

namespace game {

/// Throws a spent shell, a pooled rigid body, the way the port looks. It starts out lying along `barrel`.
void EjectShell(const Template<Pooled>& original, const SceneObject& port, Vector3 barrel);

} // namespace game

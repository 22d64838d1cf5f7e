#pragma once

#include "bake/model/model.h"
#include "bake/model/recipe.h"

namespace bake {

/// Builds a recipe that is a whole place, seen only by a level's camera. Each of its meshes becomes a node, whose
/// children are its pieces, small enough to be culled, and the templates that it places. The ground gets a picture of
/// its light.
Model BuildScenery(const Recipe& recipe, const Value& settings);

} // namespace bake

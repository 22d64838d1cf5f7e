#pragma once

#include "bake/model/model.h"
#include "bake/model/recipe.h"

namespace bake {

/// Plays the keyed poses of one of the recipe's clips on the model's nodes, and records them frame by frame.
Clip SampleClip(const std::string& name, const Recipe& recipe, const Model& model);

} // namespace bake

#pragma once

#include "bake/job.h"
#include "bake/model/model.h"

namespace bake {

/// Builds the model that the job's recipe describes (docs/modelling.md).
Model BuildModel(Job& job);

/// Builds it, and writes it as a .glb file.
void BakeModel(Job& job);

} // namespace bake

#pragma once

#include "engine/content/node.h"

namespace engine {

/// What a template file for the model at a content path would hold: a child for each node, with a renderer for each
/// mesh.
Node DescribeModel(const std::string& path);

} // namespace engine

#pragma once

#include "bake/model/model.h"

#include <filesystem>

namespace bake {

/// Writes binary glTF, which is right-handed: x is negated. Faces go into one primitive for each of the materials "Lit"
/// and "Glow"; an animation's extras hold its loop flag and events.
void WriteGlb(const Model& model, const std::filesystem::path& file);

} // namespace bake

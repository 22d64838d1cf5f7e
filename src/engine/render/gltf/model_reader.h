#pragma once

#include "engine/render/model.h"

#include <filesystem>

namespace engine::gltf {

/// Reads a `.glb` or `.gltf` file. Throws `std::runtime_error`, saying what is wrong with it.
Model ReadModel(const std::filesystem::path& path);

} // namespace engine::gltf

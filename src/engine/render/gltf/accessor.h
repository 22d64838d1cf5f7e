#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace tinygltf {
class Model;
}

/// Reads a glTF file's buffers. The file is not trusted: whatever points outside it throws `std::runtime_error`.
namespace engine::gltf {

template <class T>
const T& Element(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw std::runtime_error(std::string("it refers to a missing ") + what);
    return list[index];
}

std::span<const std::uint8_t> ReadBytes(const tinygltf::Model& file, int bufferView);

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor);
/// Scalars or vectors; components that the file lacks are those of (0, 0, 0, 1).
std::vector<Vector4> ReadVectors(const tinygltf::Model& file, int accessor);
std::vector<Matrix4> ReadMatrices(const tinygltf::Model& file, int accessor);

/// From glTF's right-handed space into ours.
inline Vector3 Mirror(Vector3 vector) {
    return {-vector.x, vector.y, vector.z};
}

inline Quaternion Mirror(Quaternion rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

inline Matrix4 Mirror(const Matrix4& matrix) {
    Matrix4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

} // namespace engine::gltf

/*
 * Turns the typed, strided and possibly sparse arrays of a glTF file into plain vectors of
 * indices, vectors or matrices. Every component passes through double, which holds each of the
 * supported types exactly, so that one path serves them all. The bounds are checked from the
 * outside in: the view against its buffer, then the run of elements against its view, and last the
 * values against their use.
 */
#include "engine/render/gltf/accessor.h"

#include <tiny_gltf.h>

#include <cstring>

namespace engine::gltf {
namespace {

/// An accessor without a buffer view takes no room in the file, so its size needs a limit of its own.
constexpr std::size_t MaxElements = 1 << 24;

// Copies the bytes out, since they need not be aligned for T. A normalized integer is divided by
// its type's maximum, so a byte of 127 gives 1; -128 would give about -1.008 and is held at -1.
template <class T>
double ReadNumber(const std::uint8_t* bytes, bool isNormalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return isNormalized ? std::max(value / static_cast<double>(std::numeric_limits<T>::max()), -1.0) : value;
}

double ReadComponent(const std::uint8_t* bytes, int type, bool isNormalized) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, isNormalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, isNormalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, isNormalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, isNormalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, isNormalized);
    // The normalized flag has no meaning for floats, so it is dropped here.
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
    default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

/// Where a run of elements lies in the file.
struct Layout {
    int BufferView = -1;
    std::size_t Offset = 0;
    std::size_t Count = 0;
    std::size_t Width = 1; ///< Components in an element.
    int ComponentType = 0;
    bool IsNormalized = false;
};

std::vector<double> ReadRun(const tinygltf::Model& file, const Layout& layout) {
    // Refusing a count of zero keeps Count - 1 below from wrapping round.
    if (layout.Count == 0 || layout.Count > MaxElements)
        throw std::runtime_error("an accessor is empty or too long");
    const auto bytes = ReadBytes(file, layout.BufferView);
    // The size of an unknown type comes back negative; it is raised to 1 here, and ReadComponent
    // then throws at the type itself.
    const std::size_t componentSize = std::max(tinygltf::GetComponentSizeInBytes(layout.ComponentType), 1);
    const std::size_t elementSize = componentSize * layout.Width;
    // A stride of zero means tightly packed, so the element's own size takes its place. ReadBytes
    // has already checked the view's index, which this line uses unchecked.
    const std::size_t stride = std::max(file.bufferViews[layout.BufferView].byteStride, elementSize);
    // The offset is compared first so that the subtraction cannot wrap. The last element needs
    // only its own size and not a whole stride, because interleaved data may end right after it.
    if (layout.Offset > bytes.size() || (layout.Count - 1) * stride + elementSize > bytes.size() - layout.Offset)
        throw std::runtime_error("an accessor reaches past its buffer view");

    std::vector<double> numbers(layout.Count * layout.Width);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // For three floats with a stride of 16, number 7 is component 1 of element 2, at 2 * 16 +
        // 1 * 4 = 36 bytes past the offset.
        const std::size_t offset = layout.Offset + i / layout.Width * stride + i % layout.Width * componentSize;
        numbers[i] = ReadComponent(&bytes[offset], layout.ComponentType, layout.IsNormalized);
        if (!std::isfinite(numbers[i]))
            throw std::runtime_error("an accessor holds a value that is no number");
    }
    return numbers;
}

void ApplySparse(const tinygltf::Model& file, const tinygltf::Accessor& accessor, std::size_t width,
                 std::vector<double>& numbers) {
    const auto& sparse = accessor.sparse;
    const std::size_t count = sparse.count;
    const auto places = ReadRun(file, {sparse.indices.bufferView, static_cast<std::size_t>(sparse.indices.byteOffset),
                                       count, 1, sparse.indices.componentType});
    const auto values = ReadRun(file, {sparse.values.bufferView, static_cast<std::size_t>(sparse.values.byteOffset),
                                       count, width, accessor.componentType, accessor.normalized});
    // Each place names a whole element to overwrite. Should a place occur twice, the later value
    // wins.
    for (std::size_t i = 0; i < count; ++i) {
        // The places were read as doubles and a signed type can yield a negative one, so both ends
        // are checked before the cast.
        if (places[i] < 0 || places[i] >= static_cast<double>(accessor.count))
            throw std::runtime_error("a sparse accessor reaches past its end");
        std::copy_n(&values[i * width], width, &numbers[static_cast<std::size_t>(places[i]) * width]);
    }
}

struct Numbers {
    std::vector<double> Values;
    std::size_t Width;
};

Numbers ReadNumbers(const tinygltf::Model& file, int index, int minWidth, int maxWidth) {
    const auto& accessor = Element(file.accessors, index, "accessor");
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    // An unknown accessor type has a negative number of components, so it fails here as well.
    if (components < minWidth || components > maxWidth || accessor.count > MaxElements)
        throw std::runtime_error("an accessor has the wrong shape for its use");

    const std::size_t width = components;
    // Without a buffer view the elements start as zeros, which the sparse values may then replace.
    auto values = accessor.bufferView < 0 ? std::vector<double>(accessor.count * width)
                                          : ReadRun(file, {accessor.bufferView, accessor.byteOffset, accessor.count,
                                                           width, accessor.componentType, accessor.normalized});
    if (accessor.sparse.isSparse)
        ApplySparse(file, accessor, width, values);
    return {std::move(values), width};
}

} // namespace

std::span<const std::uint8_t> ReadBytes(const tinygltf::Model& file, int bufferView) {
    const auto& view = Element(file.bufferViews, bufferView, "buffer view");
    const auto& data = Element(file.buffers, view.buffer, "buffer").data;
    // Comparing the offset first keeps the subtraction from wrapping. The span returned points
    // into the file's own buffer, so the file must outlive it.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
        throw std::runtime_error("a buffer view reaches past its buffer");
    return std::span(data).subspan(view.byteOffset, view.byteLength);
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor) {
    std::vector<std::uint32_t> indices;
    for (double value : ReadNumbers(file, accessor, 1, 1).Values) {
        if (value < 0 || value >= MaxElements)
            throw std::runtime_error("an index is out of range");
        indices.push_back(static_cast<std::uint32_t>(value));
    }
    return indices;
}

std::vector<Vector4> ReadVectors(const tinygltf::Model& file, int accessor) {
    const auto [values, width] = ReadNumbers(file, accessor, 1, 4);
    std::vector<Vector4> vectors(values.size() / width, Vector4(0, 0, 0, 1));
    for (std::size_t i = 0; i < values.size(); ++i)
        vectors[i / width][static_cast<int>(i % width)] = static_cast<float>(values[i]);
    return vectors;
}

std::vector<Matrix4> ReadMatrices(const tinygltf::Model& file, int accessor) {
    const auto [values, width] = ReadNumbers(file, accessor, 16, 16);
    std::vector<Matrix4> matrices(values.size() / width);
    // glTF stores matrices column by column, as glm does. Number 29 belongs to matrix 1, where it
    // is number 13: column 3, row 1.
    for (std::size_t i = 0; i < values.size(); ++i)
        matrices[i / width][static_cast<int>(i % width / 4)][static_cast<int>(i % 4)] = static_cast<float>(values[i]);
    return matrices;
}

} // namespace engine::gltf

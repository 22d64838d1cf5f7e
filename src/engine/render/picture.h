#pragma once

#include "engine/core/color.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Red, green, blue and alpha in a byte each; sRGB, alpha not premultiplied.
using PackedColor = glm::u8vec4;

PackedColor Pack(const Color& color);

/// Pixels in main memory, top row first.
struct Picture {
    /// Pixels a side: what the renderers of phones take, and 256 MB once decoded.
    static constexpr int LargestSide = 8192;

    /// Reads a PNG, JPEG or SVG file's contents. Gives an empty picture, after an error that names `name`, if it
    /// cannot.
    static Picture Decode(std::string_view file, std::string_view name);
    /// The same for an SVG drawing, at the largest size that fits.
    static Picture DecodeSvg(std::string_view file, std::string_view name, int width, int height);

    Picture() = default;
    Picture(int width, int height) : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

    bool IsEmpty() const { return Pixels.empty(); }
    /// `y` counts from the top.
    PackedColor& At(int x, int y) { return Pixels[y * Width + x]; }
    const PackedColor& At(int x, int y) const { return Pixels[y * Width + x]; }

    void FlipRows();
    /// Gives clear pixels the colour of a neighbour, so that filtering draws no dark seam round a shape.
    void BleedColors();

    /// Throws `std::runtime_error` if the file cannot be written.
    void SavePng(const std::string& path) const;
    /// The bytes of such a file.
    std::string EncodePng() const;

    int Width = 0;
    int Height = 0;
    std::vector<PackedColor> Pixels;
};

} // namespace engine

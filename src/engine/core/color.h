#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and opacity from 0 to 1, as they appear on screen. White by default.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static const Color White, Black, Clear, Red, Green, Blue, Yellow, Grey;

    /// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or the lower-case name of one of the colours above.
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Vector3 Rgb() const { return {R, G, B}; }
    Vector4 Rgba() const { return {R, G, B, A}; }

    bool operator==(const Color&) const = default;
    Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};

} // namespace engine

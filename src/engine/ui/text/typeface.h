#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// How much of each pixel one character covers.
struct GlyphPicture {
    int Width = 0;
    int Height = 0;
    int Left = 0;                       ///< Pixels from the pen to the first column.
    int Top = 0;                        ///< Pixels from the baseline up to the first row.
    std::vector<std::uint8_t> Coverage; ///< Rows from the top.

    /// The same shape, `radius` pixels fatter all round.
    GlyphPicture Grown(float radius) const;
    /// The same shape, drawn out downwards by that many pixels.
    GlyphPicture Smeared(int drop) const;
};

/// One font file. Measures are in ems and unhinted, so a text breaks at the same places on every screen.
class Typeface {
public:
    /// `name` is the content path of a `.ttf` or `.ttc` file, or the name of one that the system has installed.
    static bool Exists(const std::string& name);
    static std::shared_ptr<Typeface> Load(const std::string& name);

    /// Throws when the file is no font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    GlyphPicture Rasterise(char32_t character, int pixelSize) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    mutable std::unordered_map<char32_t, float> _advances;
};

} // namespace engine

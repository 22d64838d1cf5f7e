#pragma once

#include "engine/core/color.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class Typeface;

/// One text in one font, measured and broken into lines. Lengths are ems unless they are called units.
class TextLayout {
public:
    struct Character {
        char32_t Code = 0;
        const Typeface* Face = nullptr;
        float Advance = 0;
        float Weight = 0;          ///< How much fatter than its typeface has it.
        std::optional<Color> Tint; ///< From a colour tag.
    };

    struct Line {
        std::span<const Character> Characters;
        float Width = 0;
    };

    /// A tag that cannot be read is shown as it stands, and a byte that is no UTF-8 as a replacement mark.
    TextLayout(std::string_view text, const Font& font);
    TextLayout(const TextLayout&) = delete;

    /// With no line broken but at a newline; the outline included.
    float NaturalWidth() const { return _naturalWidth; }
    int LineCountIn(float width);

    /// Breaks the text for a box of this many units, at the largest size up to `size` that fits if it may shrink.
    void Fit(Vector2 box, float size, bool wraps, bool shrinks);
    /// Units for each em, and the lines, as the last `Fit` left them.
    float Size() const { return _size; }
    const std::vector<Line>& Lines() const { return _lines; }

private:
    enum class LongWords { Overflow, Split };

    void Parse(std::string_view text);
    /// Returns the width of the longest line. Both widths include the outline.
    float Break(float width, LongWords longWords, std::vector<Line>& lines) const;
    size_t EndOfLine(size_t start, float width, LongWords longWords) const;

    const Font& _font;
    std::vector<Character> _characters;
    float _naturalWidth = 0;
    std::optional<std::pair<float, int>> _countedLines; ///< The last width asked about, and the answer.
    std::optional<Vector2> _box;
    float _size = 0;
    std::vector<Line> _lines;
};

} // namespace engine

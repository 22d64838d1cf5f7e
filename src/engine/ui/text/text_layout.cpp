/*
 * Turns tagged text into characters with a typeface, an advance and a colour, then breaks these
 * into lines for a box. The constructor parses once; `Break` walks the characters through
 * `EndOfLine` and serves the natural width, the line count and `Fit` alike. Lines are spans into
 * `_characters`, so that vector must not change after parsing. Advances are in ems, so another
 * size needs new breaks but no new measuring.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/core/text.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/typeface.h"

#include <bit>

namespace engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::max();
/// A text measured for its own box must fit it in spite of rounding.
constexpr float Tolerance = 1e-3f;
constexpr float ShrinkStep = 0.96f;
constexpr float SmallestShare = 0.35f; ///< Of the authored size.

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

/// Removes an opening colour tag from the start of `text`, if there is one.
std::optional<Color> TakeColorTag(std::string_view& text, const Font& font) {
    const size_t end = text.starts_with(OpeningTag) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string name(text.substr(OpeningTag.size(), end - OpeningTag.size()));
    std::erase(name, '"');
    // A palette name wins over a colour that `Color::Parse` could read. If neither knows it,
    // `text` stays untouched and the tag is parsed as plain characters.
    const std::optional<Color> color = font.Palette.Contains(name) ? font.Palette.At(name) : Color::Parse(name);
    if (color)
        text.remove_prefix(end + 1);
    return color;
}

bool IsIdeograph(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

/// Chinese has no spaces: it breaks between any characters, but keeps punctuation with what it belongs to.
bool MayBreakBetween(char32_t before, char32_t after) {
    // In "你好，世界" a line may break between 你 and 好 or after the comma, but not before it. Between
    // two Latin letters it may not.
    constexpr std::u32string_view Closing = U" ，。、！？：；）》」』”…,.!?:;)%";
    constexpr std::u32string_view Opening = U"（《「『“(";
    if (before == ' ')
        return after != ' ' && after != '!' && after != '?' && after != ':' && after != '%';
    return (IsIdeograph(before) || IsIdeograph(after)) && Closing.find(after) == std::u32string_view::npos &&
           Opening.find(before) == std::u32string_view::npos;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const Font& font) : _font(font) {
    Parse(text);
    _naturalWidth = Break(Unlimited, LongWords::Overflow, _lines);
}

void TextLayout::Parse(std::string_view text) {
    std::vector<Color> colors;
    while (!text.empty()) {
        if (const std::optional<Color> color = TakeColorTag(text, _font)) {
            colors.push_back(*color);
        } else if (text.starts_with(ClosingTag) && !colors.empty()) {
            colors.pop_back();
            text.remove_prefix(ClosingTag.size());
        } else if (const char32_t code = TakeCharacter(text); code >= ' ' || code == '\n') {
            const Typeface& face = _font.FaceFor(code == '\n' ? ' ' : code);
            // Kerning goes into the left character's advance, so a line's width is a plain sum. It
            // is asked for only within one typeface.
            if (!_characters.empty() && _characters.back().Face == &face)
                _characters.back().Advance += face.Kerning(_characters.back().Code, code);
            _characters.push_back({code, &face, code == '\n' ? 0 : face.Advance(code),
                                   IsIdeograph(code) ? _font.IdeographWeight : 0,
                                   colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
}

// Returns the index after the line's last character, always beyond `start`, or `Break` would never
// end. With a width of 3 and advances of 1, "ab cd" grows too wide at 'c' and goes back to the
// break at index 3, so the space stays on the first line.
size_t TextLayout::EndOfLine(size_t start, float width, LongWords longWords) const {
    size_t lastBreak = start;
    float used = 0;
    for (size_t i = start; i < _characters.size(); ++i) {
        const char32_t code = _characters[i].Code;
        if (code == '\n')
            return i + 1;
        if (i > start && MayBreakBetween(_characters[i - 1].Code, code))
            lastBreak = i;
        used += _characters[i].Advance;
        // A space may hang over the edge, since `Break` cuts it from the line's end.
        if (used <= width + Tolerance || code == ' ')
            continue;
        if (lastBreak > start)
            return lastBreak;
        if (longWords == LongWords::Split && i > start)
            return i;
    }
    return _characters.size();
}

float TextLayout::Break(float width, LongWords longWords, std::vector<Line>& lines) const {
    const float outlines = 2 * _font.Outline;
    float longest = 0;
    lines.clear();
    for (size_t start = 0; start < _characters.size();) {
        const size_t end = EndOfLine(start, width - outlines, longWords);
        size_t shownEnd = end;
        while (shownEnd > start && _characters[shownEnd - 1].Code <= ' ')
            --shownEnd;

        Line& line = lines.emplace_back(std::span(_characters).subspan(start, shownEnd - start));
        for (const Character& character : line.Characters)
            line.Width += character.Advance;
        longest = std::max(longest, line.Width + outlines);
        start = end;
    }
    return longest;
}

int TextLayout::LineCountIn(float width) {
    if (!_countedLines || _countedLines->first != width) {
        // A list of its own, so that counting leaves the lines of the last `Fit` alone.
        std::vector<Line> lines;
        Break(width, LongWords::Overflow, lines);
        _countedLines = {width, static_cast<int>(lines.size())};
    }
    return _countedLines->second;
}

void TextLayout::Fit(Vector2 box, float size, bool wraps, bool shrinks) {
    if (_box == box)
        return;
    _box = box;
    // A size of 100 tries 100, 96, 92.16 and so on; the 26th step down ends the loop near 34.6,
    // and the break below it is taken as it comes. Trials let long words overflow, so such a word
    // asks for a smaller size, and only the final break splits it.
    for (_size = size; shrinks && _size > size * SmallestShare; _size *= ShrinkStep) {
        const Vector2 room = box / _size;
        const float width = Break(wraps ? room.x : Unlimited, LongWords::Overflow, _lines);
        const float height = 1 + (static_cast<float>(_lines.size()) - 1) * _font.LineHeight;
        if (width <= room.x + Tolerance && height <= room.y + Tolerance)
            return;
    }
    Break(wraps ? box.x / _size : Unlimited, LongWords::Split, _lines);
}

} // namespace engine

/*
 * Lays out text and paints it as textured quads from the glyph atlas. The layout is built on first
 * need from the text and font, and SetText and SetFont drop it when these change; size and flags
 * are read at each use, so they need no such reset. Drawing fits the layout first, then takes its
 * lines, then paints the outlines and lastly the letters over them, both through the same painter.
 */
#include "engine/ui/label.h"

#include "engine/ui/drawing/pen.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

REGISTER_CLASS(Label);

namespace {

/// Ems. A line is centred by its capitals and figures, which is what the eye goes by on a button.
constexpr float CapitalHeight = 0.72f;

/// Draws lines in one style: the outlines, or the letters on top of them.
struct LinePainter {
    const Pen& Target;
    float Size; ///< Units for each em.
    GlyphAtlas::Key Style;
    Color Tint;

    void Paint(const TextLayout::Line& line, Vector2 start) const {
        // At rest, pictures go on whole pixels at their own size, which keeps them sharp.
        const bool isOnPixels = Target.IsAtRest() && Style.Size < GlyphAtlas::LargestSize;
        // Turns picture pixels into the pen's units: an em of 44 units drawn from 88-pixel
        // pictures gives 0.5 a pixel.
        const float unitsPerPixel = Size / static_cast<float>(Style.Size);
        const Vector2 firstPixel = glm::round(Target.ToScreen(start));
        const Pen onScreen = Target.OnScreen();

        float advance = 0;
        for (const TextLayout::Character& character : line.Characters) {
            // Weight is in ems and counts in both passes, so the outline still shows round a
            // fattened letter.
            const float growth = Style.Outline + character.Weight * static_cast<float>(Style.Size);
            const GlyphAtlas::Glyph& glyph =
                GlyphAtlas::Shared().Find({character.Face, character.Code, Style.Size, growth, Style.Shadow});
            // Tagged colours go to the letters only and fade with the label: alpha 1 under a tint
            // of 0.5 gives 0.5.
            const bool isTagged = character.Tint && Style.Outline == 0;
            const Color color = isTagged ? character.Tint->WithAlpha(character.Tint->A * Tint.A) : Tint;
            if (glyph.Page && isOnPixels) {
                // Rounds the running total, not each step, so that errors do not add up: steps of
                // 10.4 pixels land on 10, 21 and 31.
                const Vector2 pen = firstPixel + Vector2(std::round(advance * Target.Detail()), 0);
                onScreen.Quad({pen + glyph.Box.Min, glyph.Box.Size}, glyph.Uv, {glyph.Page}, color);
            } else if (glyph.Page) {
                const Vector2 corner = start + Vector2(advance, 0) + glyph.Box.Min * unitsPerPixel;
                Target.Quad({corner, glyph.Box.Size * unitsPerPixel}, glyph.Uv, {glyph.Page}, color);
            }
            advance += character.Advance * Size;
        }
    }
};

} // namespace

Label::Label() : _font(DefaultFont) {}

Label::~Label() = default;

void Label::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Add("text, font, size, align, wraps, shrinks, outline", _text, _font, _size, _align, _wraps, _shrinks,
               _isOutlined);
}

void Label::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _layout = nullptr;
}

void Label::SetFont(Asset<Font> font) {
    _font = std::move(font);
    _layout = nullptr;
}

TextLayout& Label::Layout() const {
    if (!_layout)
        _layout = std::make_unique<TextLayout>(_text, *_font);
    return *_layout;
}

// Refits on each call, since the element may have been resized; Draw relies on this before it
// reads the lines.
float Label::ShownSize() const {
    Layout().Fit(GetElement().Size(), _size, _wraps, _shrinks);
    return Layout().Size();
}

float Label::NaturalWidth() const {
    return Layout().NaturalWidth() * _size;
}

// The layout measures in ems, so a width of 220 at size 44 goes in as 5. Without wrapping, the
// given width has no effect.
float Label::NaturalHeight(float width) const {
    const int lines = Layout().LineCountIn(_wraps ? width / _size : Layout().NaturalWidth());
    return static_cast<float>(lines) * _font->LineHeight * _size;
}

void Label::Draw(const Pen& pen, const Rect& rect) const {
    const float size = ShownSize();
    const Font& font = *_font;
    const std::vector<TextLayout::Line>& lines = Layout().Lines();
    const Vector2 align = AreaOf(_align).Center();
    const float lineHeight = font.LineHeight * size;
    const float inset = font.Outline * size;
    const float top = rect.Max().y - (1 - align.y) * (rect.Size.y - lineHeight * static_cast<float>(lines.size()));

    const auto paint = [&](const LinePainter& painter) {
        // With a line height of 1.2 ems the baseline lies 0.96 below the line's top, which leaves
        // 0.24 both above and below the capitals.
        float baseline = top - (lineHeight + CapitalHeight * size) / 2;
        for (const TextLayout::Line& line : lines) {
            const float spare = rect.Size.x - 2 * inset - line.Width * size;
            painter.Paint(line, {rect.Min.x + inset + spare * align.x, baseline});
            baseline -= lineHeight;
        }
    };

    const int pixels = Clamp(RoundToInt(size * pen.Detail()), 1, GlyphAtlas::LargestSize);
    if (_isOutlined && font.Outline > 0) {
        const auto em = static_cast<float>(pixels);
        // The outline lies under the whole letter, so it fades first or it would show through.
        const float alpha = font.OutlineColor.A * pen.Tint().A * pen.Tint().A;
        // The tint's alpha counts twice here: at 0.5 the outline keeps a quarter of its own alpha.
        paint({pen,
               size,
               {.Size = pixels, .Outline = font.Outline * em, .Shadow = RoundToInt(font.Shadow * em)},
               font.OutlineColor.WithAlpha(alpha)});
    }
    paint({pen, size, {.Size = pixels}, pen.Tint()});
}

} // namespace engine

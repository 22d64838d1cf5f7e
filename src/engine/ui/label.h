#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Font;
class TextLayout;

/// A text in UTF-8. It wraps at its rectangle's width, and shrinks as far as it must to stay inside.
/// `<color=#FFD23F>` or `<color=red>` colours what follows, up to `</color>`.
class Label final : public Graphic {
public:
    static constexpr std::string_view DefaultFont = "fonts/default";

    Label();
    ~Label() override;

    void Bind(Fields& fields) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    const Asset<Font>& GetFont() const { return _font; }
    void SetFont(Asset<Font> font);

    /// The height of its letters' em in reference units, after any shrinking.
    float ShownSize() const;

    float NaturalWidth() const override;
    float NaturalHeight(float width) const override;
    void Draw(const Pen& pen, const Rect& rect) const override;

private:
    TextLayout& Layout() const;

    std::string _text;
    Asset<Font> _font;
    float _size = 44;
    Anchor _align = Anchor::Center;
    bool _wraps = true;
    bool _shrinks = true;
    bool _isOutlined = true;
    mutable std::unique_ptr<TextLayout> _layout; ///< Made when first needed, and dropped when the text changes.
};

} // namespace engine
